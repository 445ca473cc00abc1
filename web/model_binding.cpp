// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's way into the model (embind). The page speaks the batch
// tool's options ("--material=ge", "--donor-density=1e15", ...): a sweep runs
// through the tool's own code and hands its csv bytes on as they are written,
// the checks are the run's own, and the catalogue of inputs (options,
// presets, dopants, transport defaults) is read from the model, so the page
// holds no physics and no values of its own.
#include "model/batch_run.h"
#include "model/input_fields.h"
#include "model/numtext.h"
#include "model/presets.h"
#include "model/teaching_aids.h"
#include "model/text_result_reader.h"
#include "model/transport.h"
#include "tools/common/tool_error.h"
#include "tools/i18n/tool_language.h"
#include "tools/sweep/sweep_cli.h"
#include "tools/sweep/sweep_columns.h"
#include "tools/sweep/sweep_options.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace duva {

namespace {

using emscripten::val;

// Hands every block the tool writes to a JavaScript function as a view of
// the module's memory, valid only during the call (the receiver copies it).
class ChunkBuffer : public std::streambuf {
  public:
    explicit ChunkBuffer(val receiver) : receiver_(std::move(receiver)) {}

  protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        if (n > 0)
            receiver_(val(emscripten::typed_memory_view(
                std::size_t(n), reinterpret_cast<const unsigned char*>(s))));
        return n;
    }
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        xsputn(&ch, 1);
        return c;
    }

  private:
    val receiver_;
};

std::vector<std::string> Strings(const val& array) {
    return emscripten::vecFromJSArray<std::string>(array);
}

val Outcome(int code, const std::string& option, const std::string& message) {
    val o = val::object();
    o.set("code", code);
    o.set("option", option);
    o.set("message", message);
    return o;
}

// "--donor-density: <reason>" -> the option; empty when the message does
// not start with one.
std::string LeadingOption(const std::string& message) {
    if (!message.starts_with("--"))
        return {};
    const std::size_t colon = message.find(": ");
    const std::string head = message.substr(0, colon);
    return colon == std::string::npos || head.find(' ') != std::string::npos ? std::string() : head;
}

} // namespace

// Runs the tool with `args` (its options, without --format, --output or
// --language) in `format` ("csv", or "text": the text result the window
// saves); what it writes goes to `receiver`. Returns {code, option,
// message}: the tool's exit code and message (the option it blames, if
// any).
val Sweep(const val& args, const std::string& format, const val& receiver) {
    std::vector<std::string> options = Strings(args);
    if (format == "text") {
        // The optional columns belong to the tables only.
        std::erase_if(options, [](const std::string& o) { return o.starts_with("--columns"); });
    }
    options.insert(options.begin(), "--format=" + format);
    ChunkBuffer buffer(receiver);
    std::ostream out(&buffer);
    std::ostringstream err;
    const int code = RunSweepCli(options, out, err);
    std::string message = err.str();
    const std::string prefix = std::string(kSweepProgram) + ": ";
    if (message.starts_with(prefix))
        message.erase(0, prefix.size());
    while (!message.empty() && message.back() == '\n')
        message.pop_back();
    return Outcome(code, LeadingOption(message), message);
}

// The checks a run of `args` makes before it computes anything, as Sweep
// would report them; code 0 when it may run. A value list ("1e15,1e16") is
// not a number here, as in the window's fields.
val Check(const val& args) {
    try {
        std::vector<std::string> options = Strings(args);
        options.insert(options.begin(), "--format=csv");
        const SweepOptions o = ParseSweepOptions(options);
        FieldTexts texts = o.SweepTexts(0);
        if (o.Varies()) {
            if (o.VariesMaterial())
                throw NotOneOf("--material", o.material, "si, ge, gaas");
            std::string list;
            for (const std::string& v : o.values)
                list += (list.empty() ? "" : ",") + v;
            texts[o.variedField] = list;
        }
        FieldTexts checkedTexts = texts;
        RunParameters ignored;
        const BatchRunResult checked = CheckBatchRun(checkedTexts, ignored);
        if (checked.outcome != BatchRunResult::Outcome::Finished)
            return Outcome(kExitRefused, RefusedOption(texts, checked), checked.message);
        if (o.columns.set.transport)
            SweepTransport(o.columns, texts);
        return Outcome(kExitOk, "", "");
    } catch (const ToolError& e) {
        std::string message = e.what();
        const std::string option = LeadingOption(message);
        if (!option.empty())
            message.erase(0, option.size() + 2);
        return Outcome(e.Exit(), option, message);
    }
}

// The inputs the page offers: the field options with the window's initial
// texts, the material presets with their texts, the dopants by name and the
// transport options with each material's defaults.
val Catalogue() {
    const FieldTexts defaults = FieldTexts::Defaults();
    val fields = val::array();
    for (const FieldOption& f : FieldOptions()) {
        val entry = val::object();
        entry.set("option", std::string(f.name));
        entry.set("field", std::string(FieldName(f.field)));
        entry.set("initial", defaults[f.field]);
        fields.call<void>("push", entry);
    }
    val presets = val::array();
    for (int i = 0; i < 3; ++i) {
        const MaterialPreset& p = MaterialPresets()[i];
        FieldTexts texts;
        ApplyPreset(p, texts);
        val values = val::object();
        for (const FieldOption& f : FieldOptions())
            if (!texts[f.field].empty())
                values.set(std::string(f.name), texts[f.field]);
        const int index = std::stoi(texts[Field::MaterialIndex]);
        const auto dopants = [](const std::vector<DopantPreset>& list) {
            val a = val::array();
            for (const DopantPreset& d : list) {
                val e = val::object();
                e.set("name", std::string(d.element));
                e.set("level", std::string(d.energyText));
                a.call<void>("push", e);
            }
            return a;
        };
        // r_Hp has no default of the material: its field starts empty (r_H
        // for both carriers), as the tool reads an empty value.
        val transport = val::object();
        for (const TransportOption& t : TransportOptions())
            transport.set(std::string(t.name),
                          t.field == TransportField::HoleHallFactor
                              ? std::string()
                              : FormatGeneral(TransportValue(*TransportDefaults(index), t.field)));
        val entry = val::object();
        entry.set("key", std::string(p.key));
        entry.set("label", std::string(p.comboText));
        entry.set("values", values);
        entry.set("donors", dopants(DonorPresets(index)));
        entry.set("acceptors", dopants(AcceptorPresets(index)));
        entry.set("transport", transport);
        presets.call<void>("push", entry);
    }
    val transport = val::array();
    for (const TransportOption& t : TransportOptions())
        transport.call<void>("push", std::string(t.name));
    val c = val::object();
    c.set("fields", fields);
    c.set("presets", presets);
    c.set("transport", transport);
    c.set("dopantExample", [] {
        FieldTexts t;
        ApplyDopantExample(t);
        val e = val::object();
        for (const FieldOption& f : FieldOptions())
            if (!t[f.field].empty())
                e.set(std::string(f.name), t[f.field]);
        return e;
    }());
    return c;
}

// The inputs a saved text result restores, read as the window's 開く reads
// them: its first eleven numbers are the fields in the order of Field (the
// dopants, the material's values, the material index). Returns {stop,
// count, unreadable, fields, material, materialIndex}: why the reading stopped ("complete",
// "end", "long-space", "unreadable", "unprintable", "not-text",
// "read-error"), how many numbers were read, the text that is not a number,
// each restored field's text by option ("--donor-level": "45"), the key of
// the material the index names ("" when it names none) and the index.
val ReadTextResult(const std::string& bytes) {
    constexpr std::size_t kRestoredFields = 11;
    std::istringstream in(bytes);
    const TextResultHead head = ReadTextResultHead(in, kRestoredFields + 1);
    using Stop = TextResultHead::Stop;
    const char* stop = "complete";
    switch (head.stop) {
    case Stop::Complete:
        break;
    case Stop::End:
        stop = "end";
        break;
    case Stop::LongSpace:
        stop = "long-space";
        break;
    case Stop::Unreadable:
        stop = "unreadable";
        break;
    case Stop::Unprintable:
        stop = "unprintable";
        break;
    case Stop::NotText:
        stop = "not-text";
        break;
    case Stop::ReadError:
        stop = "read-error";
        break;
    }
    val fields = val::object();
    std::string material, materialIndex;
    if (head.numbers.size() >= kRestoredFields) {
        for (const FieldOption& f : FieldOptions())
            if (std::size_t(f.field) < kRestoredFields)
                fields.set(std::string(f.name), FormatGeneral(head.numbers[std::size_t(f.field)]));
        materialIndex = FormatGeneral(head.numbers[std::size_t(Field::MaterialIndex)]);
        if (const MaterialPreset* preset = FindPresetByIndexText(materialIndex))
            material = preset->key;
    }
    val o = val::object();
    o.set("stop", std::string(stop));
    o.set("count", int(head.numbers.size()));
    o.set("unreadable", head.unreadable);
    o.set("fields", fields);
    o.set("material", material);
    o.set("materialIndex", materialIndex);
    return o;
}

// The language of the messages: "ja" or "en", from the catalogues the build
// put in /locale (message_catalogue.cpp reads them).
void SetLanguage(const std::string& code) {
    UseToolLanguage(ToolLanguageFromCode(code).value_or(ToolLanguage::Japanese), "/locale");
}

} // namespace duva

EMSCRIPTEN_BINDINGS(duvadovudiva) {
    emscripten::function("sweep", &duva::Sweep);
    emscripten::function("check", &duva::Check);
    emscripten::function("catalogue", &duva::Catalogue);
    emscripten::function("setLanguage", &duva::SetLanguage);
    emscripten::function("readTextResult", &duva::ReadTextResult);
}
