// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation window's section on the transport quantities (移動度,
// 伝導率, 抵抗率, ホール係数): the model, where its numbers come from and
// where it stops being right.
#pragma once

#include <QString>

// HTML of the section, with the formula face as "@FAMILY@" classes f and m
// of the page's style sheet. The choices beside the original model
// (Masetti's mobility, r_Hp) have sections of their own, with the sizes of
// TransportChoiceExample filled in.
QString TransportExplanationHtml();

// What the choices do, as the model gives them. Si defaults at 300 K: the
// electrons' Conwell-Weisskopf mobility (N_I = N) over Masetti's (P) at
// N = 1e16, 1e17, 1e18 cm^-3. p-Ge (Ge defaults, Na = 8.6e14 cm^-3 at
// 11 meV): the Hall reversal temperature with r_Hp = r_Hn = 1, r_Hp = 1.1
// and r_Hp = 0.9, K.
struct TransportChoiceSizes {
    double conwellOverMasetti[3] = {};
    double reversal[3] = {};
};
TransportChoiceSizes TransportChoiceExample();

// The parts of TransportExplanationHtml: the original model's, then the
// choices' ("" while a translation in use has no text for them).
QString OriginalTransportHtml();
QString TransportChoicesHtml();
