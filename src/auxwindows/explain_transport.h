// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation window's section on the transport quantities (移動度,
// 伝導率, 抵抗率, ホール係数): the model, where its numbers come from and
// where it stops being right.
#pragma once

#include <QString>

// HTML of the section, with the formula face as "@FAMILY@" classes f and m
// of the page's style sheet.
QString TransportExplanationHtml();
