// SPDX-License-Identifier: GPL-3.0-or-later
// The model's messages in the language the program shows.
//
// The messages are written in Japanese and pass through ModelText::Tr where
// they are made; lupdate collects them (scripts/check-translations.sh aliases
// tr to Tr) into the window's translation file in the one context
// "duva::ModelText". The program that shows them sets the translation once at
// start-up, before any computation runs (the window: Qt's translation of that
// context; the batch tools: a catalogue made from the same file). Without
// one, Tr returns the Japanese text as written, so the Japanese messages
// stay byte for byte what they are.
//
// A message with values in it is made from one marked text with the
// placeholders %1 .. %9, filled in after the translation (Fill), so a
// translation may put the values where its language wants them.
//
// Texts written into files (the text result, the report) are data and are
// never passed through Tr.
#pragma once

// Marks a Japanese text where it is declared (a table), for
// scripts/check-translations.sh to collect into the context
// "duva::ModelText"; ModelText::Tr translates it where it is shown.
#define ModelTextNoop(japanese) japanese

#include <initializer_list>
#include <string>

namespace duva {

class ModelText {
  public:
    // Translates a Japanese text; it must return `japanese` itself where it
    // has no translation. Called from any thread.
    using Translation = std::string (*)(const char* japanese);

    // `japanese` in the language set; `japanese` as written without one.
    static std::string Tr(const char* japanese);
    // Sets the translation (nullptr: none). Not to be called while a
    // computation runs on another thread.
    static void SetTranslation(Translation translation);
    static Translation CurrentTranslation();

    // `text` with %1 .. %9 replaced by `values` in order; a placeholder
    // without a value stays as it is.
    static std::string Fill(const std::string& text, std::initializer_list<std::string> values);
};

} // namespace duva
