#!/usr/bin/env python3
"""Writes the example document templates of the fictitious example office.

    python3 scripts/modelos_exemplo.py PASTA

makes PASTA/MODELOS/*.DOT: one Word document (DOCX inside, as the program
reads any template) for every document the record forms print, each headed
"MODELO DE EXEMPLO FICTÍCIO" and listing the markers the program fills in
that document. An office replaces them with its own templates.
"""
import os
import sys
import zipfile
from xml.sax.saxutils import escape

ESCRITORIO = ["NOMECARTÓRIO", "ENDEREÇO_CART", "BAIRRO_CEP_CART", "CIDADEUF_CART", "FONE_CART", "EMAIL_CART",
              "OFICIAL", "CARGOOFICIAL", "ESCREVENTE", "CARGOESCREVENTE", "ASSINAFIRMA", "CARGOFIRMA",
              "NOMEDIGITADOR", "CARGODIGITADOR", "DATAATUAL", "NUMERO_SELO", "EMOLUMENTOS"]
LIVRO = ["LIVRO", "FOLHA", "FV", "ORDEM", "MATRÍCULA", "DATALAVRADO", "OBSERVAÇÃO", "AVERBAÇÃO"]
NASCIMENTO = ["NOME", "SEXO", "GÊNERO", "DATANASC", "HORANASC", "HORAHNASC", "GÊMEO", "MATERNIDADE", "CIDADENASC",
              "UFNASC", "UFNASCEXTENSO", "NATURALIDADE", "UFNATURALIDADE", "REGNASCVIVO", "CPF_REGISTRADO",
              "FILIAÇÃO", "NOMEPAI", "PROFISSÃOPAI", "ESTADOCIVILPAI", "IDADEPAI", "ENDEREÇOPAI", "CIDADERESPAI",
              "UFRESPAI", "NOMEMÃE", "PROFISSÃOMÃE", "ESTADOCIVILMÃE", "IDADEMÃE", "ENDEREÇOMÃE", "CIDADERESMÃE",
              "UFRESMÃE", "AVÔPATERNO", "AVÓPATERNA", "AVÔMATERNO", "AVÓMATERNA", "AVÓS_CERT", "NOMEDODECLARANTE",
              "TESTEMUNHA1", "RGTESTEMUNHA1", "TESTEMUNHA2", "RGTESTEMUNHA2", "TESTEMUNHAS", "NOMEJUIZ",
              "NÚMEROAUTOS", "VARALOCALIDADE", "DATAMANDADO", "ANOTAÇÃOMANDADO", "INDIGENA_CERT", "ASSINAAROGO"]
OBITO = ["NOME", "SEXO", "GÊNERO", "ESTADOCIVIL", "CÔNJUGE", "PROFISSÃO", "NACIONALIDADE", "RAÇA_COR", "DATANASC",
         "IDADE", "UNIDADEVIDA", "CIDADENASC", "UFNASC", "ENDEREÇO", "NÚMEROPRÉDIO", "BAIRRO", "CIDADERES", "UFRES",
         "DOCUMENTO", "CPF_FALECIDO", "RG_FALECIDO", "TÍTULOELEITORAL", "NOMEPAI", "NOMEMÃE", "DATAÓBITO",
         "HORAÓBITO", "LOCALÓBITO", "CIDADEÓBITO", "UFÓBITO", "CAUSAMORTE", "MÉDICO", "CRM_MÉDICO", "MÉDICOS_CRM",
         "CEMITÉRIO", "CIDADECEMITÉRIO", "UFCEMITÉRIO", "NOMEDODECLARANTE", "DADOSDECLARANTE", "DECL_ÓBITO",
         "DEIXOUBENS", "DEIXOUFILHOS", "DEIXOUTESTAMENTO", "ELEITOR", "TESTEMUNHA1", "TESTEMUNHA2", "ASSINAAROGO"]
CASAMENTO = ["PROCESSO", "DATAPROCESSO", "NOMENOIVO", "NOMENOIVA", "NOVONOME", "PESSOA", "GÊNERO", "GÊNEROCONTRAENTE",
             "REGIMEDEBENS", "ANOTAÇÃOREGIMEBENS", "DATAHABILITAÇÃO", "DATAPUBLICAÇÃO", "NOMEJORNAL", "LIVROEDITAL",
             "FOLHAEDITAL", "FVEDITAL", "ORDEMEDITAL", "MATRÍCULA_EDITAL", "DATACASAMENTO", "HORACASAMENTO",
             "LOCALCASAMENTO", "CELEBRANTE", "DATAREGISTRO", "TESTEMUNHAPROCESSO", "TESTEMUNHACASAMENTO",
             "ARTIGODOCUMENTOS", "ARTIGOPRAZO", "INCISOS", "TEXTOINCISOS", "NOME_JUIZ", "VARA_JUIZ", "NUM_AUTOS",
             "DATAINICIO_UE", "DATAJULGADO_UE", "FOLHA_UE"]

VARIANTES_NASC = ["", "_DOMICILIO", "_MANDADO", "_ADOCAO", "_INDIGENA"]


def documentos():
    d = {}
    for v in VARIANTES_NASC:
        d["TERMO_NASC" + v] = ("Termo de Nascimento", NASCIMENTO + LIVRO)
        d["CERT_NASC" + v] = ("Certidão de Nascimento", NASCIMENTO + LIVRO)
        d["CERT_NASC" + v + "_2VIA"] = ("Certidão de Nascimento - 2ª Via", NASCIMENTO + LIVRO)
        d["CERT_NASC_RED" + v] = ("Certidão de Nascimento Reduzida", NASCIMENTO + LIVRO)
        d["CERT_NASC_TEOR" + (v or "_INTEIRO")] = ("Certidão de Nascimento em Inteiro Teor", NASCIMENTO + LIVRO)
    d["DECLARACAO_NASC"] = ("Declaração de Nascimento", NASCIMENTO + LIVRO)
    for nome, titulo in [("TERMO_OBITO", "Termo de Óbito"), ("CERT_OBITO", "Certidão de Óbito"),
                         ("CERT_OBITO_2VIA", "Certidão de Óbito - 2ª Via"),
                         ("CERT_OBITO_TEOR_INTEIRO", "Certidão de Óbito em Inteiro Teor"),
                         ("TERMO_NATIMORTO", "Termo de Natimorto"), ("CERT_NATIMORTO", "Certidão de Natimorto"),
                         ("CERT_NATIMORTO_2VIA", "Certidão de Natimorto - 2ª Via"),
                         ("CERT_OBITO_TEOR_NATIMORTO", "Certidão de Natimorto em Inteiro Teor"),
                         ("GUIA_SEPULT", "Guia de Sepultamento"), ("COMUNICACAO_OBITO", "Comunicação de Óbito")]:
        d[nome] = (titulo, OBITO + LIVRO)
    for tipo, nome_tipo in [("CIV", "Civil"), ("REL", "Religioso com Efeito Civil"), ("UE", "União Estável")]:
        d["TERMO_CASA_" + tipo] = ("Termo de Casamento " + nome_tipo, CASAMENTO + LIVRO)
        for meio, titulo in [("", "Certidão"), ("_2VIA", "Certidão - 2ª Via"), ("_INTEIRO", "Certidão em Inteiro Teor"),
                             ("_RED", "Certidão Reduzida")]:
            d["CERT_CASA_" + tipo + meio] = (titulo + " de Casamento " + nome_tipo, CASAMENTO + LIVRO)
    d["COMUNICACAO_CASAMENTO"] = ("Comunicação de Casamento", CASAMENTO + LIVRO)
    d["COMUNICACAO_CASAMENTO_UE"] = ("Comunicação de União Estável", CASAMENTO + LIVRO)
    d["HABILITACAO"] = ("Certidão de Habilitação para Casamento", CASAMENTO)
    return d


def paragrafo(texto, negrito=False):
    propriedades = "<w:rPr><w:b/></w:rPr>" if negrito else ""
    return ('<w:p><w:r>%s<w:t xml:space="preserve">%s</w:t></w:r></w:p>' % (propriedades, escape(texto)))


def docx(caminho, titulo, marcadores):
    corpo = [paragrafo("MODELO DE EXEMPLO FICTÍCIO - substitua pelo modelo do cartório", True),
             paragrafo(titulo, True)]
    for m in ESCRITORIO + [m for m in marcadores if m not in ESCRITORIO]:
        corpo.append(paragrafo("%s: #%s#" % (m.capitalize().replace("_", " "), m)))
    documento = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
                 '<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>'
                 + "".join(corpo) +
                 '<w:sectPr><w:pgSz w:w="11906" w:h="16838"/>'
                 '<w:pgMar w:top="1134" w:right="1134" w:bottom="1134" w:left="1134"/></w:sectPr></w:body></w:document>')
    tipos = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
             '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
             '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
             '<Default Extension="xml" ContentType="application/xml"/>'
             '<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.'
             'wordprocessingml.document.main+xml"/></Types>')
    relacoes = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
                '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/'
                'officeDocument" Target="word/document.xml"/></Relationships>')
    with zipfile.ZipFile(caminho, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", tipos)
        z.writestr("_rels/.rels", relacoes)
        z.writestr("word/document.xml", documento)


def main():
    if len(sys.argv) != 2:
        sys.exit("Uso: modelos_exemplo.py PASTA")
    pasta = os.path.join(sys.argv[1], "MODELOS")
    os.makedirs(pasta, exist_ok=True)
    for nome, (titulo, marcadores) in sorted(documentos().items()):
        docx(os.path.join(pasta, nome + ".DOT"), titulo, marcadores)
    print("%d modelos de exemplo em %s" % (len(documentos()), pasta))


if __name__ == "__main__":
    main()
