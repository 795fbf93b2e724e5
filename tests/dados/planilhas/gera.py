#!/usr/bin/python3
# Gera as pastas de trabalho dos testes da importação de planilhas (rodar nesta pasta).
# .xls pelo python3-xlwt (pacote Debian); .xlsx montado à mão com zipfile (um zip de XML),
# com data fixa nas entradas para que o mesmo script dê os mesmos bytes.
import zipfile

import xlwt


def xls(nome, linhas, datas=()):
    """linhas: lista de listas (None = célula vazia); datas: (linha, coluna, datetime)."""
    wb = xlwt.Workbook(encoding='utf-8')
    ws = wb.add_sheet('Receita')
    for i, linha in enumerate(linhas):
        for j, v in enumerate(linha):
            if v is not None:
                ws.write(i, j, v)
    estilo = xlwt.easyxf(num_format_str='DD/MM/YYYY')
    for i, j, d in datas:
        ws.write(i, j, d, estilo)
    # Uma segunda planilha que a importação não deve ler.
    wb.add_sheet('Outra').write(0, 0, 'não ler')
    wb.save(nome)


# 300 linhas preenchidas, a 301 vazia: código numérico nas pares, texto nas ímpares.
linhas = []
for i in range(1, 301):
    codigo = 11120000 + i if i % 2 == 0 else '1.1.1.2.%03d' % i
    linhas.append([codigo, 'Receita número %d' % i, 'sim' if i % 3 else 'não'])
xls('receita_300.xls', linhas)

# A linha 5 com a coluna A vazia (mas com descrição): só as linhas 1 a 4 entram.
xls('lacuna_linha5.xls', [
    ['1000', 'Receitas Correntes', 'N'],
    ['1100', 'Receita Tributária', 'N'],
    ['1110', 'Impostos', 'n'],
    ['1112', 'Impostos sobre o Patrimônio', 'S'],
    [None, 'linha sem código', 'S'],
    ['1113', 'depois da lacuna', 'S'],
])

# Células de tipos variados: número inteiro, número com casas, texto "sim", tipo vazio,
# tipo com brancos antes, acentos e uma data.
xls('tipos.xls', [
    [1112, 'Código numérico inteiro', 'sim'],
    [1112.5, 'Código com casas decimais', 'Sim'],
    ['1.1.1.2', 'Sem tipo', None],
    ['  1200', 'Contribuições — ação “social”', '  nao'],
    [99999999, 'Número grande', 'n'],
    ['DATA', 'Descrição com data', 'x'],
], datas=[(5, 3, __import__('datetime').datetime(2013, 3, 1))])

# O mesmo conteúdo de tipos.xls num .xlsx: textos compartilhados e em linha, números, um
# estilo de data, uma linha pulada (r="8") e a planilha ativa não sendo a primeira no zip.
CT = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
      '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
      '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
      '<Default Extension="xml" ContentType="application/xml"/>'
      '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
      '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
      '<Override PartName="/xl/worksheets/sheet2.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
      '</Types>')
RELS = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>'
        '</Relationships>')
WB = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
      '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
      'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
      '<workbookPr/><sheets>'
      '<sheet name="Receita" sheetId="7" r:id="rId9"/>'
      '<sheet name="Outra" sheetId="1" r:id="rId1"/>'
      '</sheets></workbook>')
WB_RELS = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
           '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
           '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>'
           '<Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/sheet2.xml"/>'
           '<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>'
           '<Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>'
           '</Relationships>')
SS = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
      '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="6" uniqueCount="6">'
      '<si><t>Código numérico inteiro</t></si>'
      '<si><t>sim</t></si>'
      '<si><r><t>Código com </t></r><r><rPr><b/></rPr><t>casas decimais</t></r><rPh><t>FONETICA</t></rPh></si>'
      '<si><t xml:space="preserve">  1200</t></si>'
      '<si><t>Contribuições — ação “social”</t></si>'
      '<si><t>DATA</t></si>'
      '</sst>')
STYLES = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
          '<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
          '<numFmts count="1"><numFmt numFmtId="164" formatCode="dd/mm/yyyy;@"/></numFmts>'
          '<cellXfs count="3"><xf numFmtId="0"/><xf numFmtId="164"/><xf numFmtId="4"/></cellXfs>'
          '</styleSheet>')
SHEET_OUTRA = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
               '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>'
               '<row r="1"><c r="A1" t="inlineStr"><is><t>não ler</t></is></c></row>'
               '</sheetData></worksheet>')
SHEET = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
         '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
         '<dimension ref="A1:D8"/><sheetData>'
         '<row r="1"><c r="A1"><v>1112</v></c><c r="B1" t="s"><v>0</v></c><c r="C1" t="s"><v>1</v></c></row>'
         '<row r="2"><c r="A2" s="2"><v>1112.5</v></c><c r="B2" t="s"><v>2</v></c><c r="C2" t="inlineStr"><is><t>Sim</t></is></c></row>'
         '<row r="3"><c r="A3" t="inlineStr"><is><t>1.1.1.2</t></is></c><c r="B3" t="inlineStr"><is><t>Sem tipo</t></is></c><c r="C3" s="1"/></row>'
         '<row r="4"><c r="A4" t="s"><v>3</v></c><c r="B4" t="s"><v>4</v></c><c r="C4" t="str"><f>"  nao"</f><v>  nao</v></c></row>'
         '<row r="5"><c r="A5"><v>99999999</v></c><c r="B5" t="inlineStr"><is><t>Número grande</t></is></c><c r="C5" t="inlineStr"><is><t>n</t></is></c></row>'
         '<row r="6"><c r="A6" t="s"><v>5</v></c><c r="B6" t="inlineStr"><is><t>Descrição com data</t></is></c><c r="C6" t="inlineStr"><is><t>x</t></is></c><c r="D6" s="1"><v>41334</v></c></row>'
         '<row r="8"><c r="A8" t="inlineStr"><is><t>depois da lacuna</t></is></c></row>'
         '</sheetData></worksheet>')


def xlsx(nome, partes):
    with zipfile.ZipFile(nome, 'w', zipfile.ZIP_DEFLATED) as z:
        for caminho, texto in partes:
            info = zipfile.ZipInfo(caminho, date_time=(2013, 3, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, texto.encode('utf-8'))


PARTES = [('[Content_Types].xml', CT), ('_rels/.rels', RELS), ('xl/workbook.xml', WB),
          ('xl/_rels/workbook.xml.rels', WB_RELS), ('xl/sharedStrings.xml', SS), ('xl/styles.xml', STYLES),
          ('xl/worksheets/sheet1.xml', SHEET_OUTRA), ('xl/worksheets/sheet2.xml', SHEET)]
xlsx('tipos.xlsx', PARTES)

# Uma pasta de trabalho sem nenhuma linha na planilha: a importação recusa (a tabela anterior fica).
SHEET_VAZIA = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
               '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
               '<dimension ref="A1"/><sheetData/></worksheet>')
xlsx('vazia.xlsx', PARTES[:-1] + [('xl/worksheets/sheet2.xml', SHEET_VAZIA)])

# Defeituosos: .xls cortado no meio, .xlsx com um byte da planilha trocado (CRC não confere),
# um texto com extensão .xls e um .docx (zip sem pasta de trabalho).
dados = open('receita_300.xls', 'rb').read()
open('cortada.xls', 'wb').write(dados[:len(dados) // 3])
dados = bytearray(open('tipos.xlsx', 'rb').read())
pos = dados.find(b'xl/worksheets/sheet2.xml') + len('xl/worksheets/sheet2.xml') + 40
dados[pos] ^= 0x55
open('corrompida.xlsx', 'wb').write(bytes(dados))
open('texto.xls', 'wb').write('CODIGO;DESCRICAO;TIPO\r\n1112;Impostos;S\r\n'.encode('cp1252'))
xlsx('documento.docx.xlsx', [('[Content_Types].xml', CT), ('word/document.xml', '<w:document/>')])

# Protegido por senha: o Excel guarda o .xlsx cifrado num documento OLE com o fluxo
# "EncryptedPackage". Aqui, o fluxo "Workbook" do .xls renomeado (nome em UTF-16 e tamanho).
dados = bytearray(open('lacuna_linha5.xls', 'rb').read())
pos = dados.find('Workbook'.encode('utf-16-le'))
nome = 'EncryptedPackage'.encode('utf-16-le') + b'\0\0'
dados[pos:pos + len(nome)] = nome
dados[pos + 64:pos + 66] = len(nome).to_bytes(2, 'little')
open('protegida.xlsx', 'wb').write(bytes(dados))
