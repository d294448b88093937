// Runs a built program with a scripted standard input and collects what it
// writes, so that dialog tests can compare whole transcripts.
#pragma once

#include <string>
#include <vector>

struct ProgramRun {
  std::string out;  // standard output
  std::string err;  // standard error
  int status = -1;  // exit status, or 128 + signal number when killed
  bool timedOut = false;
};

// Path of a program of the suite in the build's bin folder.
std::string programPath(const std::string& name);

// Starts the program with `input` on its standard input (then end of input),
// waits at most `timeoutSeconds`, and returns what it wrote.
ProgramRun runProgram(const std::string& name, const std::string& input,
                      double timeoutSeconds = 20.0);

// The same, for any executable and argument list.
ProgramRun runCommand(const std::vector<std::string>& argv, const std::string& input,
                      double timeoutSeconds = 20.0);

// Splits a transcript into lines (without their line ends).
std::vector<std::string> splitLines(const std::string& text);

// How many lines of a transcript begin with `start`.
long countLinesStartingWith(const std::vector<std::string>& lines, const std::string& start);

// Lines joined with their line ends, as a transcript holds them.
std::string joinLines(const std::vector<std::string>& lines);
