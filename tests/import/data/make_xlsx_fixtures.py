#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the .xlsx fixtures of tst_measured_file (run from this folder with
# Debian's python3 and python3-openpyxl):
#   openpyxl.xlsx          as openpyxl (and pandas) write a workbook: absolute
#                          relationship targets, inline strings. Sheet
#                          "Messung": the first rows of the n-Ge teaching
#                          board run (T/°C, U_H/mV); sheet "p-Ge": the first
#                          rows of the p-Ge van der Pauw run under a units row.
#   libreoffice-like.xlsx  written by hand as LibreOffice and Excel write one:
#                          relative targets, shared strings with rich-text
#                          runs and a phonetic guide, cells without an r
#                          attribute, formula strings, booleans and errors.
# The numbers are the labs' (see data/examples/README.md).
import zipfile

import openpyxl

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Messung"
ws.append(["T/°C", "U_H/mV"])
for row in [(27, 25.1850), (28, 25.1420), (29, 25.1305), (30, 25.1290), (31, 25.1275)]:
    ws.append(row)
pge = wb.create_sheet("p-Ge")
pge.append(["T", "R_H", "rho"])
pge.append(["K", "m^3/C", "ohm*cm"])
for row in [(99.985, 2.73315, 123.253), (104.115, 2.74442, 132.724),
            (108.290, 2.75668, 142.837)]:
    pge.append(row)
wb.save("openpyxl.xlsx")

NS = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
RNS = 'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'
PKG = "http://schemas.openxmlformats.org/package/2006/relationships"
OFF = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
parts = {
    "[Content_Types].xml":
        '<?xml version="1.0" encoding="UTF-8"?>'
        '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
        '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
        '<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>'
        '</Types>',
    "_rels/.rels":
        f'<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="{PKG}">'
        f'<Relationship Id="rId1" Type="{OFF}/officeDocument" Target="xl/workbook.xml"/>'
        '</Relationships>',
    "xl/workbook.xml":
        f'<?xml version="1.0" encoding="UTF-8"?><workbook {NS} {RNS}><sheets>'
        '<sheet name="測定 1" sheetId="1" r:id="rId2"/></sheets></workbook>',
    "xl/_rels/workbook.xml.rels":
        f'<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="{PKG}">'
        f'<Relationship Id="rId1" Type="{OFF}/sharedStrings" Target="sharedStrings.xml"/>'
        f'<Relationship Id="rId2" Type="{OFF}/worksheet" Target="worksheets/sheet1.xml"/>'
        '</Relationships>',
    "xl/sharedStrings.xml":
        f'<?xml version="1.0" encoding="UTF-8"?><sst {NS} count="3" uniqueCount="3">'
        '<si><t>温度(K)</t><rPh sb="0" eb="2"><t>おんど</t></rPh></si>'
        '<si><r><t>R</t></r><r><rPr><vertAlign val="subscript"/></rPr><t>_H</t></r>'
        '<r><t xml:space="preserve">(m³/C)</t></r></si>'
        '<si><t>メモ</t></si></sst>',
    "xl/worksheets/sheet1.xml":
        f'<?xml version="1.0" encoding="UTF-8"?><worksheet {NS}><sheetData>'
        '<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c>'
        '<c r="C1" t="s"><v>2</v></c></row>'
        '<row r="2"><c r="A2"><v>99.985</v></c><c r="B2"><v>2.73315</v></c>'
        '<c r="C2" t="str"><f>"ok"</f><v>ok</v></c></row>'
        '<row><c><v>104.115</v></c><c><v>2.74442</v></c><c t="b"><v>1</v></c></row>'
        '<row r="5"><c r="A5" t="n"><v>108.29</v></c><c r="B5"><v>2.75668</v></c>'
        '<c r="D5" t="e"><v>#DIV/0!</v></c></row>'
        '</sheetData></worksheet>',
}
with zipfile.ZipFile("libreoffice-like.xlsx", "w", zipfile.ZIP_DEFLATED) as z:
    for name, text in parts.items():
        z.writestr(name, text.encode("utf-8"))
