// SPDX-License-Identifier: GPL-3.0-or-later
// The window fonts are named as designed ("ＭＳ Ｐゴシック", "ＭＳ Ｐ明朝",
// "HG創英角ﾎﾟｯﾌﾟ体"); these substitutions let them fall back to the
// installed IPA fonts.
#pragma once

void RegisterFontFallbacks();
