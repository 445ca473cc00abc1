// SPDX-License-Identifier: GPL-3.0-or-later
// Tab titles with half the room beside them that the style gives, or less
// (down to none) where the titles need it, for a tab widget whose fixed
// width is too narrow for its titles otherwise: every tab then shows, with
// no scroll arrows covering the last one. Fitted again when the titles are
// translated anew.
#pragma once

class QTabWidget;

void UseCompactTabs(QTabWidget* tabs);
