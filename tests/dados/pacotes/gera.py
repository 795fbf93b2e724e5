#!/usr/bin/env python3
# Gera as amostras de pacotes de dados com os bytes exatos de cada codificação.
# Mesmo conteúdo em todas: COD=1, NOME="Ação € “ok”", MEMO="linha 1\r\nlinha 2"; COD=2 com nulos.
campos = ('<METADATA><FIELDS><FIELD attrname="COD" fieldtype="i4"/>'
          '<FIELD attrname="NOME" fieldtype="string" WIDTH="40"/>'
          '<FIELD attrname="MEMO" fieldtype="bin.hex" SUBTYPE="Text"/>'
          '</FIELDS><PARAMS/></METADATA>')


def pacote(decl, nome, memo='linha 1&#13;&#10;linha 2'):
    return (decl + '<DATAPACKET Version="2.0">' + campos +
            '<ROWDATA><ROW COD="1" NOME="' + nome + '" MEMO="' + memo + '"/><ROW COD="2"/></ROWDATA></DATAPACKET>\r\n')


nome = 'Ação € “ok”'
open('utf8_declarado.xml', 'wb').write(pacote('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\r\n', nome).encode('utf-8'))
open('utf8_sem_declaracao.xml', 'wb').write(pacote('', nome).encode('utf-8'))
open('utf8_bom.xml', 'wb').write(b'\xef\xbb\xbf' + pacote('<?xml version="1.0" standalone="yes"?>\r\n', nome).encode('utf-8'))
open('win1252_sem_declaracao.xml', 'wb').write(pacote('<?xml version="1.0" standalone="yes"?>\r\n', nome).encode('cp1252'))
open('win1252_declarado.xml', 'wb').write(pacote("<?xml version='1.0' encoding='windows-1252'?>\r\n", nome).encode('cp1252'))
open('iso88591_declarado.xml', 'wb').write(pacote('<?xml version="1.0" encoding="ISO-8859-1"?>\n', nome).encode('cp1252'))
open('referencias.xml', 'wb').write(pacote('<?xml version="1.0" standalone="yes"?>\r\n', 'A&#231;&#xE3;o &#8364; &#x201C;ok&#8221;').encode('ascii'))

# Gravado com alterações pendentes: RowState nas linhas e CHANGE_LOG em PARAMS
alt = ('<?xml version="1.0" standalone="yes"?>\r\n<DATAPACKET Version="2.0"><METADATA><FIELDS>'
       '<FIELD attrname="ANO" fieldtype="string" WIDTH="4"/><FIELD attrname="SEQ" fieldtype="i4"/>'
       '<FIELD attrname="VANO1" fieldtype="r8"/><FIELD attrname="VALOR" fieldtype="fixed" DECIMALS="2" WIDTH="15"/>'
       '<FIELD attrname="DATA" fieldtype="date"/><FIELD attrname="QUANDO" fieldtype="dateTime"/>'
       '<FIELD attrname="ATIVO" fieldtype="boolean"/></FIELDS>'
       '<PARAMS CHANGE_LOG="1 0 4 2 1 8" LCID="1046"/></METADATA><ROWDATA>'
       '<ROW RowState="4" ANO="2012" SEQ="17" VANO1="1500.5" VALOR="12.34" DATA="20120315" QUANDO="20120315T14:30:05123" ATIVO="TRUE"/>'
       '<ROW RowState="8" ANO="2013" SEQ="-3" VANO1="-2.5E3" DATA="18991230" QUANDO="20121231T23:59:59" ATIVO="FALSE"/>'
       '</ROWDATA></DATAPACKET>\r\n')
open('alteracoes.xml', 'wb').write(alt.encode('ascii'))
