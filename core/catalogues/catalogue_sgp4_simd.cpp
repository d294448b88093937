// The vector kernels of the catalogue: the near-Earth theory of PropagerSgp4
// and the Earth-fixed and geodetic stage, one lane a satellite, compiled once
// for each instruction set Highway knows on x86-64 and chosen at run time.
//
// Exactness: additions, products, quotients and square roots are those of
// the scalar routine, term by term and in its order (no fused multiply-add:
// this file is built with -ffp-contract=off), so that only the
// transcendentals differ, Highway's being within 3 units in the last place
// of the C library's. Where that difference could change a decision of the
// theory (a status threshold, the stopping test of Kepler's equation, a
// sine argument beyond Highway's range) the lane is handed back to the
// scalar routine.
// Highway's order: this file again for each target, then the operations of
// the target.
// clang-format off
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "core/catalogues/catalogue_sgp4_simd.cpp"
#include <hwy/foreach_target.h>  // IWYU pragma: keep
#include <hwy/highway.h>
#include <hwy/contrib/math/math-inl.h>
// clang-format on

#include <bit>
#include <cmath>
#include <cstring>

#include "core/base/constantes.h"
#include "core/catalogues/catalogue_sgp4_colonnes.h"
#include "core/satellites/repere_terrestre.h"
#include "core/satellites/sgp4.h"

HWY_BEFORE_NAMESPACE();
namespace orbitale {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

using D = hn::ScalableTag<double>;
using V = hn::Vec<D>;
using M = hn::Mask<D>;

// 2 pi split in a high part of 33 bits and the rest, so that q times the
// high part is exact for |q| < 2^20: the remainder x - q 2 pi is then formed
// within one unit in the last place of the exact std::fmod.
constexpr double DeuxPiHaut =
    std::bit_cast<double>(std::bit_cast<std::uint64_t>(DeuxPi) & ~((std::uint64_t{1} << 20) - 1));
constexpr double DeuxPiBas = DeuxPi - DeuxPiHaut;

// std::fmod(x, 2 pi) for |x| below 6e6 (the caller keeps larger ones
// scalar). The quotient is taken by a product: where x lies within an ulp
// of a multiple of 2 pi it may be one less or more than std::fmod's, which
// moves the angle by a whole turn, and the theory uses these angles only
// through their sines and cosines and differences of them.
HWY_INLINE V Fmod2Pi(D d, V x) {
  const V q = hn::Trunc(hn::Mul(x, hn::Set(d, 1.0 / DeuxPi)));
  return hn::Sub(hn::Sub(x, hn::Mul(q, hn::Set(d, DeuxPiHaut))), hn::Mul(q, hn::Set(d, DeuxPiBas)));
}

// atan2(y, x) from Highway's arc tangent, in (-pi, pi].
HWY_INLINE V Atan2(D d, V y, V x) {
  const V zero = hn::Zero(d);
  const V pi = hn::Set(d, Pi);
  const V demiPi = hn::Set(d, Pi / 2);
  const V a = hn::Atan(d, hn::Div(y, x));
  const M yNegatif = hn::Lt(y, zero);
  const V correction = hn::IfThenElse(yNegatif, hn::Neg(pi), pi);
  V r = hn::IfThenElse(hn::Lt(x, zero), hn::Add(a, correction), a);
  const V axe = hn::IfThenElse(yNegatif, hn::Neg(demiPi), demiPi);
  r = hn::IfThenElse(hn::Eq(x, zero), hn::IfThenElse(hn::Eq(y, zero), zero, axe), r);
  return r;
}

HWY_INLINE M PresDe(D d, V x, double seuil, double marge) {
  return hn::Lt(hn::Abs(hn::Sub(x, hn::Set(d, seuil))), hn::Set(d, marge));
}

HWY_INLINE V Charger(D d, const std::vector<double>& colonne, std::size_t i) {
  return hn::LoadU(d, colonne.data() + i);
}

// Stores lane j of v (j < compte) at p[decalages[j] + base]: the caller's
// layout, whatever the order of the sets in the register; one store when
// the places follow one another (`suivies`).
HWY_INLINE void Placer(D d, V v, double* p, const std::int64_t* decalages, std::int64_t base,
                       std::size_t compte, bool suivies) {
  const hn::RebindToSigned<D> di;
  if (suivies) {
    hn::StoreU(v, d, p + decalages[0] + base);
    return;
  }
  if (compte == hn::Lanes(d)) {
    hn::ScatterIndex(v, d, p, hn::Add(hn::LoadU(di, decalages), hn::Set(di, base)));
    return;
  }
  HWY_ALIGN double tampon[LargeurMaxSimd];
  hn::Store(v, d, tampon);
  for (std::size_t j = 0; j < compte; ++j) p[decalages[j] + base] = tampon[j];
}

// Whether a whole register's places follow one another.
HWY_INLINE bool Suivies(D d, const std::int64_t* decalages, std::size_t compte) {
  if (compte != hn::Lanes(d)) return false;
  for (std::size_t j = 1; j < compte; ++j)
    if (decalages[j] != decalages[0] + static_cast<std::int64_t>(j)) return false;
  return true;
}

// The lanes of m among the first `compte`, as indices from `base`.
HWY_INLINE void NoterReprises(D d, M m, std::size_t base, std::size_t compte,
                              std::vector<std::uint32_t>& reprises) {
  if (hn::AllFalse(d, m)) return;
  HWY_ALIGN double drapeaux[LargeurMaxSimd];
  hn::Store(hn::IfThenElseZero(m, hn::Set(d, 1.0)), d, drapeaux);
  for (std::size_t l = 0; l < compte; ++l)
    if (drapeaux[l] != 0) reprises.push_back(static_cast<std::uint32_t>(base + l));
}

// Sine and cosine together, to within about one unit in the last place, for
// |x| below 1.6e6 rad (the caller keeps larger ones scalar). The argument is
// reduced by pi/2 in three parts (Cody and Waite): the first two of 33 bits,
// so that their products by the quadrant q (|q| < 2^20) are exact; then the
// Taylor series of sine (to r^15) and cosine (to r^16) on |r| <= pi/4, whose
// first terms left out, which bound the error, are below 4.7e-17 and 2.1e-18
// (0.42 and 0.02 of a unit in the last place of sin(pi/4)). The polynomials
// are evaluated with fused multiply-adds where the processor has them.
HWY_INLINE void SinCos(D d, V x, V& sinus, V& cosinus) {
  const V q = hn::Round(hn::Mul(x, hn::Set(d, 0x1.45f306dc9c883p-1)));  // x / (pi/2)
  V r = hn::Sub(x, hn::Mul(q, hn::Set(d, 0x1.921fb54400000p+0)));
  r = hn::Sub(r, hn::Mul(q, hn::Set(d, 0x1.0b4611a600000p-34)));
  r = hn::Sub(r, hn::Mul(q, hn::Set(d, 0x1.3198a2e037073p-69)));
  const V z = hn::Mul(r, r);
  // sin r = r + r z (-1/3! + z (1/5! - ...)), cos r = 1 - z/2 + z^2 (1/4! - ...)
  V ps = hn::Set(d, -1.0 / 1307674368000.0);
  ps = hn::MulAdd(ps, z, hn::Set(d, 1.0 / 6227020800.0));
  ps = hn::MulAdd(ps, z, hn::Set(d, -1.0 / 39916800.0));
  ps = hn::MulAdd(ps, z, hn::Set(d, 1.0 / 362880.0));
  ps = hn::MulAdd(ps, z, hn::Set(d, -1.0 / 5040.0));
  ps = hn::MulAdd(ps, z, hn::Set(d, 1.0 / 120.0));
  ps = hn::MulAdd(ps, z, hn::Set(d, -1.0 / 6.0));
  const V s = hn::Add(r, hn::Mul(hn::Mul(r, z), ps));
  V pc = hn::Set(d, 1.0 / 20922789888000.0);
  pc = hn::MulAdd(pc, z, hn::Set(d, -1.0 / 87178291200.0));
  pc = hn::MulAdd(pc, z, hn::Set(d, 1.0 / 479001600.0));
  pc = hn::MulAdd(pc, z, hn::Set(d, -1.0 / 3628800.0));
  pc = hn::MulAdd(pc, z, hn::Set(d, 1.0 / 40320.0));
  pc = hn::MulAdd(pc, z, hn::Set(d, -1.0 / 720.0));
  pc = hn::MulAdd(pc, z, hn::Set(d, 1.0 / 24.0));
  const V c =
      hn::Add(hn::Sub(hn::Set(d, 1.0), hn::Mul(hn::Set(d, 0.5), z)), hn::Mul(hn::Mul(z, z), pc));
  // The quadrant, q mod 4: (s, c), (c, -s), (-s, -c), (-c, s). The integer
  // q (|q| < 2^20) is read from the low bits of q + 1.5 2^52, whose
  // mantissa is 2^51 + q; its bit 1 (of q + 1 for the cosine) is the sign.
  const hn::RebindToSigned<D> di;
  const auto bits = hn::BitCast(di, hn::Add(q, hn::Set(d, 0x1.8p52)));
  const auto un = hn::Set(di, 1), deux = hn::Set(di, 2);
  const M echange = hn::RebindMask(d, hn::Eq(hn::And(bits, un), un));
  const V signeSinus = hn::BitCast(d, hn::ShiftLeft<62>(hn::And(bits, deux)));
  const V signeCosinus = hn::BitCast(d, hn::ShiftLeft<62>(hn::And(hn::Add(bits, un), deux)));
  sinus = hn::Xor(hn::IfThenElse(echange, c, s), signeSinus);
  cosinus = hn::Xor(hn::IfThenElse(echange, s, c), signeCosinus);
}

HWY_INLINE V Sinus(D d, V x) {
  V s, c;
  SinCos(d, x, s, c);
  return s;
}

HWY_INLINE V Cosinus(D d, V x) {
  V s, c;
  SinCos(d, x, s, c);
  return c;
}

// Sine and cosine of |x| <= 0.05 rad: Taylor to x^9 and x^10, the first
// terms left out below 1e-22.
HWY_INLINE void SinCosPetit(D d, V x, V& sinus, V& cosinus) {
  const V z = hn::Mul(x, x);
  V ps = hn::Set(d, 1.0 / 362880.0);
  ps = hn::MulAdd(ps, z, hn::Set(d, -1.0 / 5040.0));
  ps = hn::MulAdd(ps, z, hn::Set(d, 1.0 / 120.0));
  ps = hn::MulAdd(ps, z, hn::Set(d, -1.0 / 6.0));
  sinus = hn::MulAdd(hn::Mul(x, z), ps, x);
  V pc = hn::Set(d, -1.0 / 3628800.0);
  pc = hn::MulAdd(pc, z, hn::Set(d, 1.0 / 40320.0));
  pc = hn::MulAdd(pc, z, hn::Set(d, -1.0 / 720.0));
  pc = hn::MulAdd(pc, z, hn::Set(d, 1.0 / 24.0));
  cosinus =
      hn::Add(hn::Sub(hn::Set(d, 1.0), hn::Mul(hn::Set(d, 0.5), z)), hn::Mul(hn::Mul(z, z), pc));
}

// The mean elements of a register of sets and what the rest of the theory
// needs of them.
struct Moyens {
  V em, inclm, nodem, argpm, mm, am, nm;
};

// Deep space: the lunar-solar long-period periodics applied to the mean
// elements (PeriodiquesLuniSolaires of sgp4.cpp), Lyddane's form below 0.2
// rad of inclination. Lanes near a branch of the theory are handed back.
HWY_INLINE void PeriodiquesProfonds(D d, const ColonnesSgp4& c, std::size_t i, V t, V& ep, V& inclp,
                                    V& nodep, V& argpp, V& mp, M& reprise) {
  constexpr double zns = 1.19459e-5, zes = 0.01675, znl = 1.5835218e-4, zel = 0.05490;
  struct Astre {
    V f2, f3, sinzf;
  };
  auto astre = [&](const std::vector<double>& zmo, double zn, double ze) {
    const V zm = hn::Add(Charger(d, zmo, i), hn::Mul(hn::Set(d, zn), t));
    const V zf = hn::Add(zm, hn::Mul(hn::Set(d, 2.0 * ze), Sinus(d, zm)));
    V sinzf, coszf;
    SinCos(d, zf, sinzf, coszf);
    return Astre{hn::Sub(hn::Mul(hn::Mul(hn::Set(d, 0.5), sinzf), sinzf), hn::Set(d, 0.25)),
                 hn::Mul(hn::Mul(hn::Set(d, -0.5), sinzf), coszf), sinzf};
  };
  auto deux = [&](const Astre& a, const std::vector<double>& k2, const std::vector<double>& k3) {
    return hn::Add(hn::Mul(Charger(d, k2, i), a.f2), hn::Mul(Charger(d, k3, i), a.f3));
  };
  auto trois = [&](const Astre& a, const std::vector<double>& k2, const std::vector<double>& k3,
                   const std::vector<double>& k4) {
    return hn::Add(deux(a, k2, k3), hn::Mul(Charger(d, k4, i), a.sinzf));
  };
  const Astre soleil = astre(c.zmos, zns, zes);
  const Astre lune = astre(c.zmol, znl, zel);
  const V pe =
      hn::Sub(hn::Add(deux(soleil, c.se2, c.se3), deux(lune, c.ee2, c.e3)), Charger(d, c.peo, i));
  const V pinc = hn::Sub(hn::Add(deux(soleil, c.si2, c.si3), deux(lune, c.xi2, c.xi3)),
                         Charger(d, c.pinco, i));
  const V pl =
      hn::Sub(hn::Add(trois(soleil, c.sl2, c.sl3, c.sl4), trois(lune, c.xl2, c.xl3, c.xl4)),
              Charger(d, c.plo, i));
  const V pgh =
      hn::Sub(hn::Add(trois(soleil, c.sgh2, c.sgh3, c.sgh4), trois(lune, c.xgh2, c.xgh3, c.xgh4)),
              Charger(d, c.pgho, i));
  const V ph =
      hn::Sub(hn::Add(deux(soleil, c.sh2, c.sh3), deux(lune, c.xh2, c.xh3)), Charger(d, c.pho, i));

  inclp = hn::Add(inclp, pinc);
  ep = hn::Add(ep, pe);
  V sinip, cosip;
  SinCos(d, inclp, sinip, cosip);
  const M direct = hn::Ge(inclp, hn::Set(d, 0.2));
  reprise = hn::Or(reprise, PresDe(d, inclp, 0.2, 1e-9));

  // Applied directly.
  const V phDirect = hn::Div(ph, sinip);
  const V pghDirect = hn::Sub(pgh, hn::Mul(cosip, phDirect));
  const V argppDirect = hn::Add(argpp, pghDirect);
  const V nodepDirect = hn::Add(nodep, phDirect);

  // Lyddane's form.
  V sinop, cosop;
  SinCos(d, nodep, sinop, cosop);
  const V pincCos = hn::Mul(pinc, cosip);
  const V alfdp =
      hn::Add(hn::Mul(sinip, sinop), hn::Add(hn::Mul(ph, cosop), hn::Mul(pincCos, sinop)));
  const V betdp =
      hn::Add(hn::Mul(sinip, cosop), hn::Add(hn::Mul(hn::Neg(ph), sinop), hn::Mul(pincCos, cosop)));
  const V nodeTour = Fmod2Pi(d, nodep);
  V xls = hn::Add(hn::Add(mp, argpp), hn::Mul(cosip, nodeTour));
  const V dls = hn::Sub(hn::Add(pl, pgh), hn::Mul(hn::Mul(pinc, nodeTour), sinip));
  xls = hn::Add(xls, dls);
  V nodeLyddane = Atan2(d, alfdp, betdp);
  const V ecart = hn::Abs(hn::Sub(nodeTour, nodeLyddane));
  reprise = hn::Or(reprise, hn::And(hn::Not(direct), PresDe(d, ecart, Pi, 1e-9)));
  const V tour =
      hn::IfThenElse(hn::Lt(nodeLyddane, nodeTour), hn::Set(d, DeuxPi), hn::Set(d, -DeuxPi));
  nodeLyddane =
      hn::IfThenElse(hn::Gt(ecart, hn::Set(d, Pi)), hn::Add(nodeLyddane, tour), nodeLyddane);
  mp = hn::Add(mp, pl);
  const V argppLyddane = hn::Sub(hn::Sub(xls, mp), hn::Mul(cosip, nodeLyddane));

  argpp = hn::IfThenElse(direct, argppDirect, argppLyddane);
  nodep = hn::IfThenElse(direct, nodepDirect, nodeLyddane);

  // A negative inclination is turned over; the eccentricity must stay in [0, 1].
  reprise = hn::Or(reprise, hn::Lt(hn::Abs(inclp), hn::Set(d, 1e-9)));
  const M negative = hn::Lt(inclp, hn::Zero(d));
  inclp = hn::IfThenElse(negative, hn::Neg(inclp), inclp);
  nodep = hn::IfThenElse(negative, hn::Add(nodep, hn::Set(d, Pi)), nodep);
  argpp = hn::IfThenElse(negative, hn::Sub(argpp, hn::Set(d, Pi)), argpp);
  reprise = hn::Or(
      reprise, hn::Not(hn::And(hn::Ge(ep, hn::Set(d, 1e-9)), hn::Le(ep, hn::Set(d, 1.0 - 1e-9)))));
}

// What one register of sets carries from the mean elements through Kepler's
// equation to the state, and the lanes to hand back to the scalar routine.
struct Registre {
  M reprise;
  V am, nm, nodep, sinip, cosip, con41, x1mth2, x7thm1;
  V axnl, aynl, u;   // Kepler's equation: u = E - axnl sin E + aynl cos E
  V sineo1, coseo1;  // its solution's sine and cosine
};

// One register of sets at their times t (minutes from epoch): the mean
// elements with their secular and long-period terms, up to Kepler's
// equation.
HWY_INLINE void AvantKepler(D d, const ColonnesSgp4& c, std::size_t i, V t,
                            const ResonancesBloc& res, std::size_t l, Registre& r) {
  const V un = hn::Set(d, 1.0);
  M reprise = hn::FirstN(d, 0);
  // Sets kept scalar, and times the theory refuses (not finite, over a century).
  HWY_ALIGN double scalaire[LargeurMaxSimd];
  for (std::size_t k = 0; k < hn::Lanes(d); ++k) scalaire[k] = c.scalaire[i + k];
  reprise = hn::Or(reprise, hn::Ne(hn::Load(d, scalaire), hn::Zero(d)));
  reprise = hn::Or(reprise, hn::Not(hn::Le(hn::Abs(t), hn::Set(d, MinutesSgp4Max))));
  t = hn::IfThenZeroElse(reprise, t);
  const M profond = hn::Ne(Charger(d, c.profond, i), hn::Zero(d));
  const bool avecProfond = !hn::AllFalse(d, profond);

  // Secular gravity and atmospheric drag.
  const V xmdf = hn::Add(Charger(d, c.mo, i), hn::Mul(Charger(d, c.mdot, i), t));
  const V argpdf = hn::Add(Charger(d, c.argpo, i), hn::Mul(Charger(d, c.argpdot, i), t));
  const V nodedf = hn::Add(Charger(d, c.nodeo, i), hn::Mul(Charger(d, c.nodedot, i), t));
  const V t2 = hn::Mul(t, t);
  Moyens e;
  e.nodem = hn::Add(nodedf, hn::Mul(Charger(d, c.nodecf, i), t2));
  V tempa = hn::Sub(un, hn::Mul(Charger(d, c.cc1, i), t));
  V tempe = hn::Mul(Charger(d, c.bstarCc4, i), t);
  V templ = hn::Mul(Charger(d, c.t2cof, i), t2);
  // The reduction of SinCos holds to 1.6e6 rad; far beyond the weeks
  // around the epoch the angles grow and the lane goes scalar.
  const V limiteSinus = hn::Set(d, 1.0e6);
  reprise = hn::Or(reprise, hn::Gt(hn::Abs(xmdf), limiteSinus));

  V sinxmdf, cosxmdf;
  SinCos(d, xmdf, sinxmdf, cosxmdf);
  const V delomg = hn::Mul(Charger(d, c.omgcof, i), t);
  const V delmtemp = hn::Add(un, hn::Mul(Charger(d, c.eta, i), cosxmdf));
  const V delm =
      hn::Mul(Charger(d, c.xmcof, i),
              hn::Sub(hn::Mul(hn::Mul(delmtemp, delmtemp), delmtemp), Charger(d, c.delmo, i)));
  const V temp0 = hn::Add(delomg, delm);
  e.mm = hn::Add(xmdf, temp0);
  e.argpm = hn::Sub(argpdf, temp0);
  const V t3 = hn::Mul(t2, t);
  const V t4 = hn::Mul(t3, t);
  tempa = hn::Sub(
      hn::Sub(hn::Sub(tempa, hn::Mul(Charger(d, c.d2, i), t2)), hn::Mul(Charger(d, c.d3, i), t3)),
      hn::Mul(Charger(d, c.d4, i), t4));
  reprise = hn::Or(reprise, hn::Gt(hn::Abs(e.mm), limiteSinus));
  // sin(xmdf + temp0) from the sine and cosine of xmdf and of the small
  // drag term temp0 (afresh where it is not small); it is weighed by the tiny
  // bstar cc5 only.
  V sint0, cost0;
  SinCosPetit(d, temp0, sint0, cost0);
  V sinmm = hn::Add(hn::Mul(sinxmdf, cost0), hn::Mul(cosxmdf, sint0));
  const M grandT0 = hn::Gt(hn::Abs(temp0), hn::Set(d, 0.05));
  if (!hn::AllFalse(d, grandT0)) {
    V sinFrais, cosFrais;
    SinCos(d, e.mm, sinFrais, cosFrais);
    sinmm = hn::IfThenElse(grandT0, sinFrais, sinmm);
  }
  tempe =
      hn::Add(tempe, hn::Mul(Charger(d, c.bstarCc5, i), hn::Sub(sinmm, Charger(d, c.sinmao, i))));
  templ = hn::Add(hn::Add(templ, hn::Mul(Charger(d, c.t3cof, i), t3)),
                  hn::Mul(t4, hn::Add(Charger(d, c.t4cof, i), hn::Mul(t, Charger(d, c.t5cof, i)))));

  // Deep space: secular rates (zero near the Earth), and the resonances
  // integrated before, lane by lane.
  e.em = hn::Add(Charger(d, c.ecco, i), hn::Mul(Charger(d, c.dedt, i), t));
  e.inclm = hn::Add(Charger(d, c.inclo, i), hn::Mul(Charger(d, c.didt, i), t));
  e.argpm = hn::Add(e.argpm, hn::Mul(Charger(d, c.domdt, i), t));
  e.nodem = hn::Add(e.nodem, hn::Mul(Charger(d, c.dnodt, i), t));
  e.mm = hn::Add(e.mm, hn::Mul(Charger(d, c.dmdt, i), t));
  const V no = Charger(d, c.no, i);
  V aoPuissance = Charger(d, c.aoPuissance, i);
  e.nm = no;
  if (avecProfond) {
    const M resonant = hn::Ne(Charger(d, c.resonant, i), hn::Zero(d));
    const V nm = hn::LoadU(d, res.nm + l);
    reprise = hn::Or(reprise, hn::And(resonant, hn::Not(hn::Gt(nm, hn::Zero(d)))));
    e.mm = hn::IfThenElse(resonant, hn::LoadU(d, res.mm + l), e.mm);
    aoPuissance = hn::IfThenElse(resonant, hn::LoadU(d, res.aoPuissance + l), aoPuissance);
  }

  // Mean motion and eccentricity with drag; the status thresholds with a
  // margin far above the round-off.
  e.am = hn::Mul(hn::Mul(aoPuissance, tempa), tempa);
  e.nm = hn::Div(hn::Set(d, XkeWgs72), hn::Mul(e.am, hn::Sqrt(e.am)));
  e.em = hn::Sub(e.em, tempe);
  reprise = hn::Or(reprise, hn::Not(hn::And(hn::Lt(e.em, hn::Set(d, 1.0 - 1e-9)),
                                            hn::Ge(e.em, hn::Set(d, -0.001 + 1e-9)))));
  e.em = hn::Max(e.em, hn::Set(d, 1.0e-6));
  e.mm = hn::Add(e.mm, hn::Mul(no, templ));
  V xlm = hn::Add(hn::Add(e.mm, e.argpm), e.nodem);
  reprise = hn::Or(reprise, hn::Gt(hn::Abs(xlm), limiteSinus));
  reprise = hn::Or(reprise, hn::Gt(hn::Abs(e.nodem), limiteSinus));
  reprise = hn::Or(reprise, hn::Gt(hn::Abs(e.argpm), limiteSinus));
  e.nodem = Fmod2Pi(d, e.nodem);
  e.argpm = Fmod2Pi(d, e.argpm);
  xlm = Fmod2Pi(d, xlm);
  e.mm = Fmod2Pi(d, hn::Sub(hn::Sub(xlm, e.argpm), e.nodem));

  // Lunar-solar periodics (deep space), and what the inclination fixes.
  V ep = e.em, inclp = e.inclm, nodep = e.nodem, argpp = e.argpm, mp = e.mm;
  V sinip = Charger(d, c.sinio, i), cosip = Charger(d, c.cosio, i);
  V aycof = Charger(d, c.aycof, i), xlcof = Charger(d, c.xlcof, i);
  V con41 = Charger(d, c.con41, i), x1mth2 = Charger(d, c.x1mth2, i);
  V x7thm1 = Charger(d, c.x7thm1, i);
  if (avecProfond) {
    V epP = ep, inclP = inclp, nodeP = nodep, argpP = argpp, mP = mp;
    M repriseP = hn::FirstN(d, 0);
    PeriodiquesProfonds(d, c, i, t, epP, inclP, nodeP, argpP, mP, repriseP);
    reprise = hn::Or(reprise, hn::And(profond, repriseP));
    ep = hn::IfThenElse(profond, epP, ep);
    inclp = hn::IfThenElse(profond, inclP, inclp);
    nodep = hn::IfThenElse(profond, nodeP, nodep);
    argpp = hn::IfThenElse(profond, argpP, argpp);
    mp = hn::IfThenElse(profond, mP, mp);
    V s, co;
    SinCos(d, inclp, s, co);
    sinip = hn::IfThenElse(profond, s, sinip);
    cosip = hn::IfThenElse(profond, co, cosip);
    constexpr double J3oj2 = J3Wgs72 / J2Wgs72;
    const V unPlusCos = hn::Add(un, co);
    reprise = hn::Or(reprise, hn::And(profond, hn::Lt(hn::Abs(unPlusCos), hn::Set(d, 1e-9))));
    aycof = hn::IfThenElse(profond, hn::Mul(hn::Set(d, -0.5 * J3oj2), s), aycof);
    const V xlcofP = hn::Div(hn::Mul(hn::Mul(hn::Set(d, -0.25 * J3oj2), s),
                                     hn::Add(hn::Set(d, 3.0), hn::Mul(hn::Set(d, 5.0), co))),
                             unPlusCos);
    xlcof = hn::IfThenElse(profond, xlcofP, xlcof);
    const V cosisq = hn::Mul(co, co);
    con41 = hn::IfThenElse(profond, hn::Sub(hn::Mul(hn::Set(d, 3.0), cosisq), un), con41);
    x1mth2 = hn::IfThenElse(profond, hn::Sub(un, cosisq), x1mth2);
    x7thm1 = hn::IfThenElse(profond, hn::Sub(hn::Mul(hn::Set(d, 7.0), cosisq), un), x7thm1);
  }

  // Near a parabola Kepler's equation and the radius magnify the round-off
  // of the transcendentals beyond 1e-9 km: such rare orbits go scalar.
  reprise = hn::Or(reprise, hn::Gt(ep, hn::Set(d, 0.95)));

  // Long-period periodics (J3).
  const V am = e.am, nm = e.nm;
  V sinargp, cosargp;
  SinCos(d, argpp, sinargp, cosargp);
  const V axnl = hn::Mul(ep, cosargp);
  V temp = hn::Div(un, hn::Mul(am, hn::Sub(un, hn::Mul(ep, ep))));
  const V aynl = hn::Add(hn::Mul(ep, sinargp), hn::Mul(temp, aycof));
  const V xl = hn::Add(hn::Add(hn::Add(mp, argpp), nodep), hn::Mul(hn::Mul(temp, xlcof), axnl));

  r.reprise = reprise;
  r.am = am;
  r.nm = nm;
  r.nodep = nodep;
  r.sinip = sinip;
  r.cosip = cosip;
  r.con41 = con41;
  r.x1mth2 = x1mth2;
  r.x7thm1 = x7thm1;
  r.axnl = axnl;
  r.aynl = aynl;
  r.u = Fmod2Pi(d, hn::Sub(xl, nodep));
}

// Kepler's equation of N registers at once, each lane to the scalar
// stopping test: the sine and cosine kept are those of the last estimate
// before its last step. After the first estimate they are turned by each
// step (the short series for a small step), computed afresh after a large
// one. Each lane's choice is its own and a converged lane is left alone, so
// that a set's state does not depend on the sets sharing its register. The
// registers' steps, each a chain of dependent operations, are interleaved so
// that the processor overlaps them.
template <std::size_t N>
HWY_INLINE void Kepler(D d, Registre (&r)[N]) {
  const V un = hn::Set(d, 1.0);
  const V seuil = hn::Set(d, 1.0e-12), borne = hn::Set(d, 0.95), petit = hn::Set(d, 0.05);
  V eo1[N], s[N], co[N];
  M actif[N];
  bool encore = false;
  for (std::size_t k = 0; k < N; ++k) {
    eo1[k] = r[k].u;
    r[k].sineo1 = r[k].coseo1 = hn::Zero(d);
    SinCos(d, eo1[k], s[k], co[k]);
    actif[k] = hn::Not(r[k].reprise);
    encore = encore || !hn::AllFalse(d, actif[k]);
  }
  for (int ktr = 1; ktr <= 10 && encore; ++ktr) {
    encore = false;
    for (std::size_t k = 0; k < N; ++k) {
      const V axnl = r[k].axnl, aynl = r[k].aynl;
      r[k].sineo1 = hn::IfThenElse(actif[k], s[k], r[k].sineo1);
      r[k].coseo1 = hn::IfThenElse(actif[k], co[k], r[k].coseo1);
      V tem5 = hn::Sub(hn::Sub(un, hn::Mul(co[k], axnl)), hn::Mul(s[k], aynl));
      tem5 = hn::Div(
          hn::Sub(hn::Add(hn::Sub(r[k].u, hn::Mul(aynl, co[k])), hn::Mul(axnl, s[k])), eo1[k]),
          tem5);
      const V a5 = hn::Abs(tem5);
      // A step this near the stopping test might stop one routine and not
      // the other: the two residuals differ by a few units in the last place
      // of u (under 5e-15 rad), their sines and cosines by less.
      r[k].reprise = hn::Or(r[k].reprise, hn::And(actif[k], hn::Or(PresDe(d, a5, 1.0e-12, 2e-14),
                                                                   PresDe(d, a5, 0.95, 1e-9))));
      tem5 = hn::IfThenElse(hn::Ge(a5, borne), hn::CopySign(borne, tem5), tem5);
      eo1[k] = hn::IfThenElse(actif[k], hn::Add(eo1[k], tem5), eo1[k]);
      actif[k] = hn::And(actif[k], hn::Ge(a5, seuil));
      if (ktr >= 9) r[k].reprise = hn::Or(r[k].reprise, actif[k]);
      const V pas = hn::IfThenElseZero(actif[k], tem5);
      const M grand = hn::Gt(hn::Abs(pas), petit);
      V sp, cp;
      SinCosPetit(d, pas, sp, cp);
      V sNouveau = hn::Add(hn::Mul(s[k], cp), hn::Mul(co[k], sp));
      V coNouveau = hn::Sub(hn::Mul(co[k], cp), hn::Mul(s[k], sp));
      if (!hn::AllFalse(d, grand)) {
        V sFrais, coFrais;
        SinCos(d, eo1[k], sFrais, coFrais);
        sNouveau = hn::IfThenElse(grand, sFrais, sNouveau);
        coNouveau = hn::IfThenElse(grand, coFrais, coNouveau);
      }
      s[k] = hn::IfThenElse(actif[k], sNouveau, s[k]);
      co[k] = hn::IfThenElse(actif[k], coNouveau, co[k]);
      encore = encore || !hn::AllFalse(d, actif[k]);
    }
  }
}

// The short-period periodics and the state (TEME, km and km/s) of a
// register whose Kepler's equation is solved; hands back more lanes.
HWY_INLINE void ApresKepler(D d, Registre& r, V& x, V& y, V& z, V& vx, V& vy, V& vz) {
  const V un = hn::Set(d, 1.0);
  M reprise = r.reprise;
  const V am = r.am, nm = r.nm, nodep = r.nodep, sinip = r.sinip, cosip = r.cosip, con41 = r.con41,
          x1mth2 = r.x1mth2, x7thm1 = r.x7thm1;
  const V axnl = r.axnl, aynl = r.aynl, sineo1 = r.sineo1, coseo1 = r.coseo1;
  V temp;
  // Short-period preliminary quantities.
  const V ecose = hn::Add(hn::Mul(axnl, coseo1), hn::Mul(aynl, sineo1));
  const V esine = hn::Sub(hn::Mul(axnl, sineo1), hn::Mul(aynl, coseo1));
  const V el2 = hn::Add(hn::Mul(axnl, axnl), hn::Mul(aynl, aynl));
  const V pl = hn::Mul(am, hn::Sub(un, el2));
  reprise = hn::Or(reprise, hn::Lt(pl, hn::Set(d, 1e-9)));
  const V rl = hn::Mul(am, hn::Sub(un, ecose));
  const V unSurRl = hn::Div(un, rl);
  const V rdotl = hn::Mul(hn::Mul(hn::Sqrt(am), esine), unSurRl);
  const V rvdotl = hn::Mul(hn::Sqrt(pl), unSurRl);
  const V betal = hn::Sqrt(hn::Sub(un, el2));
  temp = hn::Div(esine, hn::Add(un, betal));
  const V amSurRl = hn::Mul(am, unSurRl);
  const V sinu = hn::Mul(amSurRl, hn::Sub(hn::Sub(sineo1, aynl), hn::Mul(axnl, temp)));
  const V cosu = hn::Mul(amSurRl, hn::Add(hn::Sub(coseo1, axnl), hn::Mul(aynl, temp)));
  const V sin2u = hn::Mul(hn::Add(cosu, cosu), sinu);
  const V cos2u = hn::Sub(un, hn::Mul(hn::Mul(hn::Set(d, 2.0), sinu), sinu));
  temp = hn::Div(un, pl);
  const V temp1 = hn::Mul(hn::Set(d, 0.5 * J2Wgs72), temp);
  const V temp2 = hn::Mul(temp1, temp);

  // Short-period periodics (J2) and the osculating quantities.
  const V t15 = hn::Mul(hn::Set(d, 1.5), temp2);
  const V mrt = hn::Add(hn::Mul(rl, hn::Sub(un, hn::Mul(hn::Mul(t15, betal), con41))),
                        hn::Mul(hn::Mul(hn::Mul(hn::Set(d, 0.5), temp1), x1mth2), cos2u));
  // Below the surface (or at it, within the round-off): the scalar status.
  reprise = hn::Or(reprise, hn::Lt(mrt, hn::Set(d, 1.0 + 1e-9)));
  // Far out (a decaying set propagated backwards leaves the Earth), the
  // round-off of a few units in the last place of the transcendentals grows
  // with the distance beyond 1e-9 km: the scalar routine's there too. Deep
  // space sets reach 16 Earth radii near the Moon's distance only.
  reprise = hn::Or(reprise, hn::Gt(mrt, hn::Set(d, 40.0)));
  // The argument of latitude u - du: its sine and cosine from those of u
  // (sinu, cosu lie on the unit circle for any E) and of the small du.
  const V du = hn::Mul(hn::Mul(hn::Mul(hn::Set(d, 0.25), temp2), x7thm1), sin2u);
  reprise = hn::Or(reprise, hn::Gt(hn::Abs(du), hn::Set(d, 0.05)));
  V sindu, cosdu;
  SinCosPetit(d, du, sindu, cosdu);
  const V sinsu = hn::Sub(hn::Mul(sinu, cosdu), hn::Mul(cosu, sindu));
  const V cossu = hn::Add(hn::Mul(cosu, cosdu), hn::Mul(sinu, sindu));
  const V xnode = hn::Add(nodep, hn::Mul(hn::Mul(t15, cosip), sin2u));
  const V nmTemp1 = hn::Mul(nm, temp1);
  const V unSurXke = hn::Set(d, 1.0 / XkeWgs72);
  const V mvt = hn::Sub(rdotl, hn::Mul(hn::Mul(hn::Mul(nmTemp1, x1mth2), sin2u), unSurXke));
  const V rvdot = hn::Add(
      rvdotl,
      hn::Mul(hn::Mul(nmTemp1, hn::Add(hn::Mul(x1mth2, cos2u), hn::Mul(hn::Set(d, 1.5), con41))),
              unSurXke));

  // Orientation vectors, then position and velocity.
  V snod, cnod;
  SinCos(d, xnode, snod, cnod);
  // The inclination's sine and cosine from those of inclp and of its small
  // short-period term (under 0.05 rad: 1.5 j2 / 2 p^2 is 8e-4 at most above
  // the ground).
  const V dinc = hn::Mul(hn::Mul(hn::Mul(t15, cosip), sinip), cos2u);
  reprise = hn::Or(reprise, hn::Gt(hn::Abs(dinc), hn::Set(d, 0.05)));
  V sind, cosd;
  SinCosPetit(d, dinc, sind, cosd);
  const V sini = hn::Add(hn::Mul(sinip, cosd), hn::Mul(cosip, sind));
  const V cosi = hn::Sub(hn::Mul(cosip, cosd), hn::Mul(sinip, sind));
  const V xmx = hn::Mul(hn::Neg(snod), cosi);
  const V xmy = hn::Mul(cnod, cosi);
  const V ux = hn::Add(hn::Mul(xmx, sinsu), hn::Mul(cnod, cossu));
  const V uy = hn::Add(hn::Mul(xmy, sinsu), hn::Mul(snod, cossu));
  const V uz = hn::Mul(sini, sinsu);
  const V wx = hn::Sub(hn::Mul(xmx, cossu), hn::Mul(cnod, sinsu));
  const V wy = hn::Sub(hn::Mul(xmy, cossu), hn::Mul(snod, sinsu));
  const V wz = hn::Mul(sini, cossu);
  const V rkm = hn::Mul(mrt, hn::Set(d, RayonTerreWgs72));
  x = hn::Mul(rkm, ux);
  y = hn::Mul(rkm, uy);
  z = hn::Mul(rkm, uz);
  const V vitesse = hn::Set(d, VitesseWgs72KmS);
  vx = hn::Mul(hn::Add(hn::Mul(mvt, ux), hn::Mul(rvdot, wx)), vitesse);
  vy = hn::Mul(hn::Add(hn::Mul(mvt, uy), hn::Mul(rvdot, wy)), vitesse);
  vz = hn::Mul(hn::Add(hn::Mul(mvt, uz), hn::Mul(rvdot, wz)), vitesse);
  // A result not finite is the scalar routine's to report.
  const V somme = hn::Add(hn::Add(hn::Add(x, y), hn::Add(z, vx)), hn::Add(vy, vz));
  r.reprise = hn::Or(reprise, hn::Not(hn::Eq(hn::Sub(somme, somme), hn::Zero(d))));
}

// GeodesiqueWgs84 (repere_terrestre.cpp) on a register of positions:
// Bowring's iteration on the sine and cosine of the parametric and geodetic
// latitudes, each the unit vector of the scalar routine's atan2 arguments,
// each lane until neither moves by more than 1e-16, then left as it is (its
// point does not depend on its neighbours); one arc tangent at the end.
// Lanes on the polar axis are handed back.
HWY_INLINE void Unitaire(D d, V y, V x, V& sinus, V& cosinus) {
  const V inverse = hn::Div(hn::Set(d, 1.0), hn::Sqrt(hn::Add(hn::Mul(y, y), hn::Mul(x, x))));
  sinus = hn::Mul(y, inverse);
  cosinus = hn::Mul(x, inverse);
}

HWY_INLINE M Geodesique(D d, V x, V y, V z, V& latitude, V& longitude, V& altitude) {
  const double a = DemiGrandAxeWgs84;
  const double f = AplatissementWgs84;
  const double b = a * (1 - f);
  const double e2 = f * (2 - f);
  const double ep2 = e2 / ((1 - f) * (1 - f));
  const V p = hn::Sqrt(hn::Add(hn::Mul(x, x), hn::Mul(y, y)));
  const M axe = hn::Lt(p, hn::Set(d, 1e-12 * a));
  longitude = Atan2(d, y, x);
  const V unMoinsF = hn::Set(d, 1 - f);
  V sb, cb, sp = hn::Zero(d), cp = hn::Zero(d);
  Unitaire(d, z, hn::Mul(unMoinsF, p), sb, cb);
  M actif = hn::Not(axe);
  for (int k = 0; k < 20 && !hn::AllFalse(d, actif); ++k) {
    V spNouveau, cpNouveau;
    Unitaire(d, hn::Add(z, hn::Mul(hn::Mul(hn::Mul(hn::Set(d, ep2 * b), sb), sb), sb)),
             hn::Sub(p, hn::Mul(hn::Mul(hn::Mul(hn::Set(d, e2 * a), cb), cb), cb)), spNouveau,
             cpNouveau);
    const V ecart = hn::Max(hn::Abs(hn::Sub(spNouveau, sp)), hn::Abs(hn::Sub(cpNouveau, cp)));
    sp = hn::IfThenElse(actif, spNouveau, sp);
    cp = hn::IfThenElse(actif, cpNouveau, cp);
    V sbNouveau, cbNouveau;
    Unitaire(d, hn::Mul(unMoinsF, sp), cp, sbNouveau, cbNouveau);
    sb = hn::IfThenElse(actif, sbNouveau, sb);
    cb = hn::IfThenElse(actif, cbNouveau, cb);
    actif = hn::And(actif, hn::Gt(ecart, hn::Set(d, 1e-16)));
  }
  const V n = hn::Div(hn::Set(d, a),
                      hn::Sqrt(hn::Sub(hn::Set(d, 1.0), hn::Mul(hn::Mul(hn::Set(d, e2), sp), sp))));
  latitude = Atan2(d, sp, cp);
  altitude = hn::Sub(hn::Add(hn::Mul(p, cp), hn::Mul(z, sp)), hn::Div(hn::Set(d, a * a), n));
  return axe;
}

HWY_INLINE V ChargerRotation(D d, const double* p, bool commune, std::size_t l) {
  return commune ? hn::Set(d, p[0]) : hn::LoadU(d, p + l);
}

// SGP4/SDP4 on the registers of a block, then in the same registers the
// Earth-fixed frame and the ground point when asked (the rotation of
// TerrestreDepuisTeme, term by term), stored at the caller's places.
void BlocSgp4(const ColonnesSgp4& colonnes, std::size_t debut, std::size_t n, const double* minutes,
              const ResonancesBloc& resonances, const EtageTerrestreBloc& etage,
              const SortiesSgp4& sorties, const PlacesBloc& places,
              std::vector<std::uint32_t>& reprises) {
  const D d;
  const std::size_t largeur = hn::Lanes(d);
  const RotationsBloc& rotations = etage.rotations;
  const bool tourner = etage.versTerrestre || sorties.latitude;
  // Registers a few at a time through Kepler's equation (see Kepler).
  constexpr std::size_t Paire = RegistresEntrelaces;
  for (std::size_t l0 = 0; l0 < n; l0 += Paire * largeur) {
    Registre r[Paire];
    for (std::size_t k = 0; k < Paire; ++k) {
      // Past n (the last pair), a register of padding sets: read, computed, not written.
      const std::size_t l = l0 + k * largeur;
      AvantKepler(d, colonnes, debut + l, hn::LoadU(d, minutes + l), resonances, l, r[k]);
    }
    Kepler(d, r);
    for (std::size_t k = 0; k < Paire && l0 + k * largeur < n; ++k) {
      const std::size_t l = l0 + k * largeur;
      const std::size_t compte = n - l < largeur ? n - l : largeur;
      const std::int64_t* decalages = places.reels + l;
      const bool suivies = Suivies(d, decalages, compte);
      V x, y, z, vx, vy, vz;
      ApresKepler(d, r[k], x, y, z, vx, vy, vz);
      M reprise = r[k].reprise;
      if (tourner) {
        const V c = ChargerRotation(d, rotations.cosinus, rotations.commune, l);
        const V s = ChargerRotation(d, rotations.sinus, rotations.commune, l);
        const V xf = hn::Add(hn::Mul(c, x), hn::Mul(s, y));
        const V yf = hn::Add(hn::Mul(hn::Neg(s), x), hn::Mul(c, y));
        if (sorties.latitude) {
          V latitude, longitude, altitude;
          reprise = hn::Or(reprise, Geodesique(d, xf, yf, z, latitude, longitude, altitude));
          Placer(d, latitude, sorties.latitude, decalages, places.base, compte, suivies);
          Placer(d, longitude, sorties.longitude, decalages, places.base, compte, suivies);
          Placer(d, altitude, sorties.altitude, decalages, places.base, compte, suivies);
        }
        if (etage.versTerrestre) {
          const V omega = ChargerRotation(d, rotations.vitesse, rotations.commune, l);
          const V vxf = hn::Add(hn::Add(hn::Mul(c, vx), hn::Mul(s, vy)), hn::Mul(omega, yf));
          const V vyf =
              hn::Sub(hn::Add(hn::Mul(hn::Neg(s), vx), hn::Mul(c, vy)), hn::Mul(omega, xf));
          x = xf;
          y = yf;
          vx = vxf;
          vy = vyf;
        }
      }
      Placer(d, x, sorties.x, decalages, places.base, compte, suivies);
      Placer(d, y, sorties.y, decalages, places.base, compte, suivies);
      Placer(d, z, sorties.z, decalages, places.base, compte, suivies);
      if (sorties.vx) {
        Placer(d, vx, sorties.vx, decalages, places.base, compte, suivies);
        Placer(d, vy, sorties.vy, decalages, places.base, compte, suivies);
        Placer(d, vz, sorties.vz, decalages, places.base, compte, suivies);
      }
      NoterReprises(d, reprise, l, compte, reprises);
    }
  }
}

const char* NomCible() { return hwy::TargetName(HWY_TARGET); }

}  // namespace HWY_NAMESPACE
}  // namespace orbitale
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace orbitale {

HWY_EXPORT(BlocSgp4);
HWY_EXPORT(NomCible);

void PropagerBlocSgp4(const ColonnesSgp4& colonnes, std::size_t debut, std::size_t n,
                      const double* minutes, const ResonancesBloc& resonances,
                      const EtageTerrestreBloc& etage, const SortiesSgp4& sorties,
                      const PlacesBloc& places, std::vector<std::uint32_t>& reprises) {
  HWY_DYNAMIC_DISPATCH(BlocSgp4)
  (colonnes, debut, n, minutes, resonances, etage, sorties, places, reprises);
}

const char* NomCibleSimd() { return HWY_DYNAMIC_DISPATCH(NomCible)(); }

}  // namespace orbitale
#endif
