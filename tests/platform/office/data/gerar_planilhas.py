"""Writes the workbooks the reader tests open, into the folder given as the
only argument: good workbooks of each kind and damaged, protected and foreign
files that must be refused."""

import datetime
import io
import os
import struct
import sys
import zipfile

import openpyxl
import xlwt

destino = sys.argv[1]


def caminho(nome):
    return os.path.join(destino, nome)


def gravar(nome, dados):
    with open(caminho(nome), "wb") as f:
        f.write(dados)


# --- .xlsx as openpyxl writes it (inline strings, absolute part names) ---
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Atividade 1"
ws["A4"] = "PRIVANTO"
ws["B3"] = "ÁREA DE NEGÓCIO"
ws["F4"] = "Gestão da folha de pagamento"
ws["S4"] = "  João Conceição  "
ws["Z5"] = "linha um\nlinha dois"
ws["A1"] = 5
ws["B1"] = 3.5
ws["C1"] = 0.1 + 0.2
ws["D1"] = -2
ws["E1"] = 1234567.0
ws["F1"] = True
ws["G1"] = False
ws["C2"] = datetime.date(2024, 3, 7)
ws["D2"] = datetime.datetime(2024, 3, 7, 14, 30, 0)
ws["E2"] = datetime.time(8, 15)
ws["F2"] = 45000
ws["F2"].number_format = "mm-dd-yy"  # built-in format 14, the one typed dates get
ws["G2"] = 45000
ws["G2"].number_format = "dd/mm/yyyy"
ws["H2"] = 0.25
ws["H2"].number_format = "0%"
ws["I2"] = 12.5
ws["I2"].number_format = '0.0 "dias"'
ws["J2"] = 1500
ws["J2"].number_format = '[$R$-416] #,##0.00'
ws["K2"] = 45000
ws["K2"].number_format = "[$-416]d/m/yyyy;@"
ws["AG29"] = "Consentimento do titular"
ws["AM40"] = "ALTA"
wb.create_sheet("Área 2")["A4"] = "outra"
wb.create_sheet("Instruções")
wb.save(caminho("valores.xlsx"))

wb = openpyxl.Workbook()
wb.epoch = openpyxl.utils.datetime.CALENDAR_MAC_1904
wb.active["A1"] = datetime.date(2024, 3, 7)
wb.save(caminho("data1904.xlsx"))

# --- .xlsx as the spreadsheet program writes it: shared strings, rich text,
# relative part names, formulas with their last result ---
pacote = {
    "[Content_Types].xml": '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
    '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
    '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
    '<Default Extension="xml" ContentType="application/xml"/>'
    '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
    '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
    '<Override PartName="/xl/worksheets/sheet2.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
    '<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>'
    '<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>'
    "</Types>",
    "_rels/.rels": '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
    '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
    '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>'
    "</Relationships>",
    "xl/workbook.xml": '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
    '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
    'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
    '<sheets><sheet name="Plan1" sheetId="1" r:id="rId1"/><sheet name="Plan2" sheetId="2" r:id="rId2"/></sheets>'
    "</workbook>",
    "xl/_rels/workbook.xml.rels": '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
    '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
    '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>'
    '<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet2.xml"/>'
    '<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>'
    '<Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>'
    "</Relationships>",
    "xl/sharedStrings.xml": '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
    '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="4" uniqueCount="4">'
    "<si><t>PRIVANTO</t></si><si><t>ÁREA DE NEGÓCIO</t></si>"
    '<si><r><rPr><b/></rPr><t xml:space="preserve">Coleta </t></r><r><t>de dados</t></r></si>'
    "<si><t>Nome completo</t></si>"
    "</sst>",
    "xl/styles.xml": '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
    '<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
    '<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>'
    '<fills count="1"><fill><patternFill patternType="none"/></fill></fills>'
    '<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>'
    '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>'
    '<cellXfs count="3"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>'
    '<xf numFmtId="14" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>'
    '<xf numFmtId="4" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/></cellXfs>'
    "</styleSheet>",
    "xl/worksheets/sheet1.xml": '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
    '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>'
    '<row r="3"><c r="B3" t="s"><v>1</v></c></row>'
    '<row r="4"><c r="A4" t="s"><v>0</v></c></row>'
    '<row r="6"><c r="F6" s="1"><v>45358</v></c></row>'
    '<row r="7"><c r="A7"><f>5*2</f><v>10</v></c><c r="B7" t="str"><f>"a"&amp;"b"</f><v>ab</v></c>'
    '<c r="C7" t="b"><v>1</v></c><c r="D7" s="2"><v>1234.5</v></c></row>'
    '<row r="10"><c r="B10" t="s"><v>3</v></c><c r="Z10" t="s"><v>2</v></c></row>'
    "</sheetData></worksheet>",
    "xl/worksheets/sheet2.xml": '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
    '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData/></worksheet>',
}


def zipar(partes, primeiro=None):
    saida = io.BytesIO()
    with zipfile.ZipFile(saida, "w", zipfile.ZIP_DEFLATED) as z:
        if primeiro:
            z.writestr(zipfile.ZipInfo(primeiro[0]), primeiro[1], compress_type=zipfile.ZIP_STORED)
        for nome, texto in partes.items():
            z.writestr(nome, texto)
    return saida.getvalue()


gravar("programa.xlsx", zipar(pacote))

# A sheet part that is not well-formed XML.
quebrado = dict(pacote)
quebrado["xl/worksheets/sheet1.xml"] = '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="s"><v>0</v></row'
gravar("parte_quebrada.xlsx", zipar(quebrado))

# --- .ods ---
TIPO_ODS = "application/vnd.oasis.opendocument.spreadsheet"
manifesto = (
    '<?xml version="1.0" encoding="UTF-8"?>'
    '<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">'
    f'<manifest:file-entry manifest:full-path="/" manifest:media-type="{TIPO_ODS}"/>'
    '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>'
    "</manifest:manifest>"
)
conteudo = (
    '<?xml version="1.0" encoding="UTF-8"?>'
    '<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
    'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
    'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2">'
    "<office:body><office:spreadsheet>"
    '<table:table table:name="Primeira"><table:table-row>'
    '<table:table-cell office:value-type="float" office:value="5"><text:p>5</text:p></table:table-cell>'
    '<table:table-cell office:value-type="float" office:value="3.5"><text:p>3,5</text:p></table:table-cell>'
    '<table:table-cell office:value-type="date" office:date-value="2024-03-07"><text:p>07/03/2024</text:p></table:table-cell>'
    '<table:table-cell office:value-type="string"><text:p>Ação é</text:p></table:table-cell>'
    '<table:table-cell table:number-columns-repeated="2"/>'
    '<table:table-cell office:value-type="boolean" office:boolean-value="true"><text:p>VERDADEIRO</text:p></table:table-cell>'
    "</table:table-row></table:table>"
    '<table:table table:name="Segunda ação"><table:table-row><table:table-cell/></table:table-row></table:table>'
    "</office:spreadsheet></office:body></office:document-content>"
)
gravar("valores.ods", zipar({"META-INF/manifest.xml": manifesto, "content.xml": conteudo}, ("mimetype", TIPO_ODS)))

# A password-protected .ods: the manifest describes the enciphering and the
# content is unreadable bytes.
manifesto_cifrado = manifesto.replace(
    '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>',
    '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml" manifest:size="900">'
    '<manifest:encryption-data manifest:checksum-type="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0#sha256-1k" '
    'manifest:checksum="AAAA"><manifest:algorithm manifest:algorithm-name="http://www.w3.org/2001/04/xmlenc#aes256-cbc" '
    'manifest:initialisation-vector="AAAA"/><manifest:key-derivation manifest:key-derivation-name="PBKDF2" '
    'manifest:key-size="32" manifest:iteration-count="100000" manifest:salt="AAAA"/></manifest:encryption-data>'
    "</manifest:file-entry>",
)
gravar("cifrado.ods", zipar({"META-INF/manifest.xml": manifesto_cifrado, "content.xml": os.urandom(900)},
                            ("mimetype", TIPO_ODS)))

# --- legacy .xls ---
livro = xlwt.Workbook(encoding="utf-8")
folha = livro.add_sheet("Primeira")
folha.write(0, 0, 5)
folha.write(0, 1, 3.5)
folha.write(0, 2, datetime.date(2024, 3, 7), xlwt.easyxf(num_format_str="DD/MM/YYYY"))
folha.write(0, 3, "Ação é")
folha.write(0, 5, datetime.datetime(2024, 3, 7, 14, 30), xlwt.easyxf(num_format_str="DD/MM/YYYY HH:MM:SS"))
folha.write(0, 6, 1234567.25)
folha.write(3, 0, "PRIVANTO")
folha.write(28, 32, "Legítimo interesse")  # AG29
livro.add_sheet("Segunda ação").write(0, 0, "x")
bytes_xls = io.BytesIO()
livro.save(bytes_xls)
xls = bytes_xls.getvalue()
gravar("valores.xls", xls)

# A .xls whose workbook says it is enciphered (a FILEPASS record in place of
# the WRITEACCESS one, padded to the same length).
writeaccess = xls.find(b"\x5c\x00\x70\x00")
assert writeaccess > 0
filepass = struct.pack("<HHHHH", 0x002F, 54, 1, 1, 1) + b"\x11" * 48
enchimento = struct.pack("<HH", 0x005C, 54) + b" " * 54
assert len(filepass) + len(enchimento) == 116
gravar("cifrado.xls", xls[:writeaccess] + filepass + enchimento + xls[writeaccess + 116:])

# A password-protected .xlsx is a compound file holding the enciphered
# package in a stream named "EncryptedPackage".
entrada = "Workbook\x00".encode("utf-16-le")
posicao = xls.find(entrada)
assert posicao > 0
nome = "EncryptedPackage\x00".encode("utf-16-le")
cifrado = bytearray(xls)
cifrado[posicao:posicao + 64] = nome + b"\x00" * (64 - len(nome))
cifrado[posicao + 64:posicao + 66] = struct.pack("<H", len(nome))
gravar("cifrado.xlsx", bytes(cifrado))

# --- files that are not workbooks, or only part of one ---
with open(caminho("valores.xlsx"), "rb") as f:
    xlsx = f.read()
gravar("truncado.xlsx", xlsx[: len(xlsx) // 2])
gravar("truncado.xls", xls[: len(xls) // 2])
gravar("texto.xlsx", "Isto não é uma planilha.\n".encode("utf-8"))
gravar("vazio.xlsx", b"")
gravar("documento.xlsx", zipar({"word/document.xml": "<w:document/>", "leia.txt": "texto"}))
