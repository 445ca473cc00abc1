// SPDX-License-Identifier: GPL-3.0-or-later
// The inputs, read from and written as the batch tool's options. Every
// input's id is its option's name without "--"; what the options are, the
// window's initial texts, the material presets, the dopants and the
// transport defaults all come from the model's catalogue.

export const kColumns = "--columns=aids,transport";
// The degeneracy factors g_D, g_A of the named choices.
const kDegeneracyFactors = { original: ["0.5", "4"], textbook: ["2", "4"] };

export class InputForm {
  constructor(form, catalogue) {
    this.form = form;
    this.catalogue = catalogue;
    this.fieldOptions = catalogue.fields.map((f) => f.option.slice(2));
    this.transportOptions = catalogue.transport.map((t) => t.slice(2));
    this.material = form.querySelector("#material");
    for (const p of catalogue.presets) this.material.add(new Option(p.label.trim(), p.key));
    this.material.addEventListener("change", () => this.ApplyMaterial(this.material.value));
    this.#WireDopant("donor");
    this.#WireDopant("acceptor");
    // Values to type start from the factors shown.
    const degeneracy = form.querySelector("#degeneracy");
    degeneracy.addEventListener("change", () => {
      const shown = ["#donor-degeneracy", "#acceptor-degeneracy"].map((id) => form.querySelector(id).value);
      const named = Object.hasOwn(kDegeneracyFactors, degeneracy.value);
      this.#ShowDegeneracy(named ? kDegeneracyFactors[degeneracy.value] : shown);
    });
    this.Reset();
  }

  // As the batch tool starts a sweep: the window's initial texts, then the
  // first material's values.
  Reset() {
    for (const f of this.catalogue.fields) this.Input(f.option.slice(2)).value = f.initial;
    this.ApplyMaterial(this.catalogue.presets[0].key);
    this.SetStatistics("boltzmann");
    this.SetDegeneracy("original");
  }

  Input(name) {
    return this.form.querySelector(`#${CSS.escape(name)}`);
  }

  Preset(key = this.material.value) {
    return this.catalogue.presets.find((p) => p.key === key);
  }

  // As the window's material box: the material's values into the fields,
  // its dopants into the lists, its transport defaults.
  ApplyMaterial(key) {
    const preset = this.Preset(key);
    if (!preset) return false;
    this.material.value = key;
    for (const [option, text] of Object.entries(preset.values)) {
      const input = this.Input(option.slice(2));
      if (input) input.value = text;
    }
    for (const [option, text] of Object.entries(preset.transport)) this.Input(option.slice(2)).value = text;
    this.#FillDopants("donor", preset.donors);
    this.#FillDopants("acceptor", preset.acceptors);
    return true;
  }

  Statistics() {
    return this.form.querySelector('input[name="statistics"]:checked').value;
  }

  SetStatistics(value) {
    const radio = this.form.querySelector(`input[name="statistics"][value="${CSS.escape(value)}"]`);
    if (!radio) return false;
    radio.checked = true;
    return true;
  }

  // The impurity levels' degeneracy factors as the tool's --degeneracy
  // takes them: "original", "textbook", or the two typed values "GD,GA".
  Degeneracy() {
    const choice = this.form.querySelector("#degeneracy").value;
    if (choice !== "typed") return choice;
    const [donor, acceptor] = ["#donor-degeneracy", "#acceptor-degeneracy"].map((id) => this.form.querySelector(id).value.trim());
    return `${donor},${acceptor}`;
  }

  // A named choice, or two values separated by a comma (typed, to be
  // checked by the model when the sweep runs); false for anything else.
  SetDegeneracy(value) {
    const named = Object.hasOwn(kDegeneracyFactors, value) ? kDegeneracyFactors[value] : null;
    const typed = named ? null : value.split(",");
    if (!named && typed.length !== 2) return false;
    this.form.querySelector("#degeneracy").value = named ? value : "typed";
    this.#ShowDegeneracy(named ?? typed);
    return true;
  }

  // The two factors' inputs: the named choice's values, read only, or the
  // typed values to edit.
  #ShowDegeneracy(values) {
    const typed = this.form.querySelector("#degeneracy").value === "typed";
    ["#donor-degeneracy", "#acceptor-degeneracy"].forEach((id, i) => {
      const input = this.form.querySelector(id);
      input.value = values[i];
      input.disabled = !typed;
    });
  }

  // The mobility of the transport columns: "conwell-weisskopf", "masetti"
  // or "masetti-arsenic", as the tool's --mobility takes it.
  Mobility() {
    return this.form.querySelector("#mobility").value;
  }

  SetMobility(value) {
    const select = this.form.querySelector("#mobility");
    if (![...select.options].some((o) => o.value === value)) return false;
    select.value = value;
    return true;
  }

  // The settings as the batch tool's options: the material, then each value
  // that differs from what the material gives.
  Settings() {
    const preset = this.Preset();
    const base = {};
    for (const f of this.catalogue.fields) base[f.option] = f.initial;
    Object.assign(base, preset.values, preset.transport);
    const settings = [["material", preset.key]];
    for (const name of [...this.fieldOptions, ...this.transportOptions]) {
      const value = this.Input(name).value;
      if (value !== base[`--${name}`]) settings.push([name, value]);
    }
    if (this.Statistics() !== "boltzmann") settings.push(["statistics", this.Statistics()]);
    if (this.Degeneracy() !== "original") settings.push(["degeneracy", this.Degeneracy()]);
    if (this.Mobility() !== "conwell-weisskopf") settings.push(["mobility", this.Mobility()]);
    return settings;
  }

  // The tool's arguments for the settings, with every optional column (the
  // charts draw them).
  Args() {
    return [...this.Settings().map(([n, v]) => `--${n}=${v}`), kColumns];
  }

  // Names the inputs take in a link (the options without "--").
  Names() {
    return new Set(["material", "statistics", "degeneracy", "mobility", ...this.fieldOptions, ...this.transportOptions]);
  }

  // Sets one named input from a link; false where the value is not one the
  // input takes (an unknown material or statistics).
  Set(name, value) {
    if (name === "material") return this.ApplyMaterial(value);
    if (name === "statistics") return this.SetStatistics(value);
    if (name === "degeneracy") return this.SetDegeneracy(value);
    if (name === "mobility") return this.SetMobility(value);
    const input = this.Input(name);
    if (!input) return false;
    input.value = value;
    return true;
  }

  // As the window's 開く: the material (its dopants and transport values),
  // then the values a saved text result restores ({"--donor-level": "45",
  // ...}).
  Restore(material, fields) {
    this.ApplyMaterial(material);
    for (const [option, text] of Object.entries(fields)) {
      const input = this.Input(option.slice(2));
      if (input) input.value = text;
    }
  }

  // The message beside the input of `option` ("--donor-density"), or, with
  // none, under the form. Empty clears every message.
  ShowMessage(option, message) {
    for (const el of this.form.querySelectorAll(".field-message")) el.remove();
    for (const el of this.form.querySelectorAll("[aria-invalid]")) el.removeAttribute("aria-invalid");
    const general = this.form.querySelector("#form-message");
    general.hidden = true;
    if (!message) return;
    const input = option ? this.Input(option.slice(2)) : null;
    if (!input) {
      general.textContent = message;
      general.hidden = false;
      return;
    }
    const note = document.createElement("p");
    note.className = "field-message message";
    note.id = `message-${input.id}`;
    note.textContent = message;
    input.closest(".row").after(note);
    input.setAttribute("aria-invalid", "true");
    input.setAttribute("aria-describedby", note.id);
    input.closest("details")?.setAttribute("open", "");
    input.focus();
  }

  #WireDopant(kind) {
    const list = this.Input(`${kind}-kind`);
    list.addEventListener("change", () => {
      if (list.value) this.Input(`${kind}-level`).value = list.value;
    });
  }

  #FillDopants(kind, dopants) {
    const list = this.Input(`${kind}-kind`);
    list.replaceChildren(new Option("", ""));
    for (const d of dopants) list.add(new Option(`${d.name} (${d.level} meV)`, d.level));
  }
}
