#!/usr/bin/env node
// Converts the Natural Earth land outlines of the npm package world-atlas
// (TopoJSON, public-domain data) into the plain text outline file that
// orbiscope draws its Earth map from. Run once, by hand:
//
//   mkdir -p /tmp/atlas && cd /tmp/atlas && npm install world-atlas@2.0.2
//   node convertir_terres.mjs /tmp/atlas/node_modules/world-atlas/land-50m.json \
//        ../data/terres.txt
//
// Output: comment lines start with '#'; a line "P" opens a polygon; each
// following line until the next "P" is one ring of that polygon (the outer
// boundary, then its holes), as "longitude,latitude" pairs in degrees with two
// decimals, separated by blanks. Longitudes are east positive and run on
// without a jump along each ring: a ring that crosses the 180-degree meridian
// goes beyond 180 (or below -180), and the program draws it a second time one
// turn to the west (or east). A ring around a pole (Antarctica) is closed
// along the pole's latitude.

import { readFileSync, writeFileSync } from "node:fs";

const [, , source, target] = process.argv;
if (!source || !target) {
  console.error("usage: node convertir_terres.mjs land-50m.json terres.txt");
  process.exit(2);
}

// Points closer than this to the last kept point of a ring are dropped: at the
// map's largest useful size (about 1600 pixels for 360 degrees) a pixel is
// about 0.22 degree, so nothing visible is lost.
const MIN_STEP_DEG = 0.08;

const topology = JSON.parse(readFileSync(source, "utf8"));
const { scale, translate } = topology.transform;

// TopoJSON arcs are quantized and delta-encoded: each position is the running
// sum of the deltas, then scaled and translated into degrees.
const arcs = topology.arcs.map((arc) => {
  let x = 0;
  let y = 0;
  return arc.map(([dx, dy]) => {
    x += dx;
    y += dy;
    return [x * scale[0] + translate[0], y * scale[1] + translate[1]];
  });
});

// A ring is a list of arc indexes; a negative index ~k is arc k reversed.
// Consecutive arcs share their junction point, so each arc after the first
// drops its first point.
function ringPoints(arcIndexes) {
  const points = [];
  for (const index of arcIndexes) {
    const arc = index >= 0 ? arcs[index] : arcs[~index].slice().reverse();
    points.push(...(points.length ? arc.slice(1) : arc));
  }
  return points;
}

// Makes the longitudes of a closed ring continuous: a step of more than 180
// degrees between two points is a crossing of the 180-degree meridian.
function unwrap(points) {
  let offset = 0;
  const out = [points[0]];
  for (let k = 1; k < points.length; ++k) {
    const step = points[k][0] - points[k - 1][0];
    if (step > 180) offset -= 360;
    if (step < -180) offset += 360;
    out.push([points[k][0] + offset, points[k][1]]);
  }
  // Around a pole the ring ends one turn away from where it started: close it
  // along the pole.
  const turn = out[out.length - 1][0] - out[0][0];
  if (Math.abs(turn) > 180) {
    const meanLatitude = out.reduce((sum, p) => sum + p[1], 0) / out.length;
    const pole = meanLatitude < 0 ? -90 : 90;
    out.push([out[out.length - 1][0], pole], [out[0][0], pole], out[0]);
  }
  return out;
}

// A ring with no extent in latitude or longitude (a line along a pole that
// the source keeps from its cutting at 180 degrees) encloses nothing.
function isDegenerate(points) {
  const lons = points.map((p) => p[0]);
  const lats = points.map((p) => p[1]);
  return Math.max(...lats) - Math.min(...lats) < 1e-6 || Math.max(...lons) - Math.min(...lons) < 1e-6;
}

// Unwrapping may move an outer ring by whole turns; its holes must follow it.
function alignWith(outer, hole) {
  const lons = outer.map((p) => p[0]);
  const middle = (Math.min(...lons) + Math.max(...lons)) / 2;
  const holeMiddle = hole.reduce((sum, p) => sum + p[0], 0) / hole.length;
  const turns = Math.round((middle - holeMiddle) / 360);
  return hole.map(([lon, lat]) => [lon + 360 * turns, lat]);
}

function thin(points) {
  const kept = [points[0]];
  for (const p of points.slice(1, -1)) {
    const last = kept[kept.length - 1];
    if (Math.hypot(p[0] - last[0], p[1] - last[1]) >= MIN_STEP_DEG) kept.push(p);
  }
  kept.push(points[points.length - 1]);
  return kept;
}

const polygons = [];
for (const geometry of topology.objects.land.geometries) {
  if (geometry.type === "Polygon") polygons.push(geometry.arcs);
  else if (geometry.type === "MultiPolygon") polygons.push(...geometry.arcs);
}

const lines = [
  "# Land outlines of the Earth: Natural Earth 1:50m land (public domain),",
  "# from the npm package world-atlas, converted by simulator/tools/convertir_terres.mjs.",
  "# 'P' opens a polygon; each following line is one ring (outer boundary, then holes)",
  "# as longitude,latitude pairs in degrees, longitudes continuous along a ring (beyond 180",
  "# where it crosses that meridian); rings around a pole are closed along the pole.",
];
let pointCount = 0;
for (const polygon of polygons) {
  const rings = polygon
    .map((ring) => ringPoints(ring))
    .filter((points) => !isDegenerate(points))
    .map((points) => thin(unwrap(points)))
    .filter((r) => r.length >= 4)
    .map((ring, k, all) => (k === 0 ? ring : alignWith(all[0], ring)));
  if (!rings.length) continue;
  lines.push("P");
  for (const ring of rings) {
    pointCount += ring.length;
    lines.push(ring.map(([lon, lat]) => `${lon.toFixed(2)},${lat.toFixed(2)}`).join(" "));
  }
}
writeFileSync(target, lines.join("\n") + "\n");
console.log(`${polygons.length} polygons, ${pointCount} points written to ${target}`);
