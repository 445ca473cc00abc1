// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sweep/sweep_columns.h"

#include "model/model_text.h"
#include "model/numtext.h"
#include "model/parameter_catalogue.h"
#include "tools/common/tool_error.h"
#include "tools/i18n/tool_language.h"
#include "tools/sweep/sweep_options.h"

#include <cstdio>
#include <vector>

namespace duva {

namespace {

// The transport options, in the catalogue's order (that of --help).
const std::vector<TransportOption>& TransportOptionList() {
    static const std::vector<TransportOption> options = [] {
        std::vector<TransportOption> list;
        for (const ParameterEntry& e : ParameterCatalogue())
            if (e.transport)
                list.push_back({e.option, *e.transport, e.help});
        return list;
    }();
    return options;
}

const TransportOption* FindTransportOption(std::string_view name) {
    for (const auto& o : TransportOptionList())
        if (name == o.name)
            return &o;
    return nullptr;
}

// The material index of `texts`, 1 to 3; 0 when it names none of them.
int MaterialIndexOf(const FieldTexts& texts) {
    double index = 0;
    if (TryParseNumber(texts[Field::MaterialIndex], index) && index >= 1 && index <= 3 &&
        index == static_cast<int>(index))
        return static_cast<int>(index);
    return 0;
}

const TransportParameters& DefaultsOf(const FieldTexts& texts) {
    const int index = MaterialIndexOf(texts);
    return *TransportDefaults(index == 0 ? 1 : index);
}

// The words of --mobility, in the order of MobilityModel.
constexpr const char* kMobilityWords[] = {"conwell-weisskopf", "masetti", "masetti-arsenic"};

} // namespace

const char* MobilityOptionText(MobilityModel model) {
    return kMobilityWords[static_cast<int>(model)];
}

std::span<const TransportOption> TransportOptions() {
    return TransportOptionList();
}

bool IsColumnOption(std::string_view name) {
    return name == "--columns" || name == "--mobility" || FindTransportOption(name);
}

void TakeColumnOption(const std::string& name, const std::string& value, ColumnOptions& o) {
    if (name == "--mobility") {
        o.mobility = Choose<MobilityModel>(name, value,
                                           {{kMobilityWords[0], MobilityModel::ConwellWeisskopf},
                                            {kMobilityWords[1], MobilityModel::MasettiPhosphorus},
                                            {kMobilityWords[2], MobilityModel::MasettiArsenic}});
        return;
    }
    if (name != "--columns") {
        o.transport[FindTransportOption(name)->field] = value;
        return;
    }
    o.given = true;
    o.set = {};
    std::size_t begin = 0;
    while (true) {
        const std::size_t comma = value.find(',', begin);
        const std::string part = value.substr(begin, comma - begin);
        if (part == "aids")
            o.set.aids = true;
        else if (part == "transport")
            o.set.transport = true;
        else if (part == "check")
            o.set.check = true;
        else
            throw NotOneOf("--columns", part, "aids, transport, check");
        if (comma == std::string::npos)
            return;
        begin = comma + 1;
    }
}

void CheckColumnOptions(const ColumnOptions& o, bool table) {
    if (o.given && !table)
        throw UsageError(Tr("--columns works only with csv and tsv"));
    if (!o.set.transport && !o.transport.empty())
        throw UsageError(ModelText::Fill(
            Tr("%1 goes with --columns transport"),
            {TransportOptions()[static_cast<int>(o.transport.begin()->first)].name}));
    if (!o.set.transport && o.mobility != MobilityModel::ConwellWeisskopf)
        throw UsageError(ModelText::Fill(Tr("%1 goes with --columns transport"), {"--mobility"}));
}

TransportParameters SweepTransport(const ColumnOptions& o, const FieldTexts& texts,
                                   const std::string& where) {
    const auto refused = [&](TransportField field, const std::string& message) {
        return ToolError(kExitRefused,
                         std::string(TransportOptions()[static_cast<int>(field)].name) + ": " +
                             message + where);
    };
    TransportParameters t = DefaultsOf(texts);
    for (const auto& [field, text] : o.transport) {
        // An empty r_Hp is not given, as the window's empty field.
        if (field == TransportField::HoleHallFactor && text.empty())
            continue;
        double value = 0;
        if (!TryParseNumber(text, value))
            throw refused(field,
                          ModelText::Fill(Tr("'%1' is not a floating-point number"), {text}));
        TransportValue(t, field) = value;
    }
    TransportField bad{};
    if (std::string message; !CheckTransportParameters(t, bad, message))
        throw refused(bad, message);
    if (std::string message; !CheckMobilityModel(o.mobility, MaterialIndexOf(texts), message))
        throw ToolError(kExitRefused, "--mobility: " + message + where);
    t.mobility = o.mobility;
    return t;
}

std::string ColumnCommentLines(const ColumnOptions& o) {
    if (!o.given)
        return {};
    std::string groups;
    for (const auto& [on, name] :
         {std::pair{o.set.aids, "aids"}, {o.set.transport, "transport"}, {o.set.check, "check"}})
        if (on)
            groups += (groups.empty() ? "" : ",") + std::string(name);
    std::string c = "# --columns=" + groups + "\n";
    if (o.set.transport) {
        char constants[200];
        std::snprintf(constants, sizeof constants,
                      "# q=%.10g C, k=%.7g J/K, eps0=%.11g F/m, m0=%.11g kg\n", kElementaryCharge,
                      kBoltzmannSI, kVacuumPermittivity, kElectronMass);
        c += constants;
        if (o.mobility != MobilityModel::ConwellWeisskopf)
            c += std::string("# --mobility=") + MobilityOptionText(o.mobility) + "\n";
    }
    return c;
}

std::string TransportCommentLines(const ColumnOptions& o, const FieldTexts& texts,
                                  const std::string& materialLabel) {
    if (!o.set.transport)
        return {};
    const TransportParameters& defaults = DefaultsOf(texts);
    std::string c;
    for (const auto& option : TransportOptionList()) {
        const auto given = o.transport.find(option.field);
        // r_Hp has no default of its own: only a value given is written.
        if (option.field == TransportField::HoleHallFactor &&
            (given == o.transport.end() || given->second.empty()))
            continue;
        c += "# ";
        if (!materialLabel.empty())
            c += "(--material=" + materialLabel + ") ";
        c += std::string(option.name) + "=" +
             (given != o.transport.end() ? given->second
                                         : FormatGeneral(TransportValue(defaults, option.field))) +
             "\n";
    }
    return c;
}

} // namespace duva
