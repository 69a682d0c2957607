#pragma once
// Small Word files written for the tests: a body of WordprocessingML
// paragraphs and, when given, headers, packed as a DOCX or a DOTX.
#include <QString>
#include <QStringList>

namespace DocxTeste {

// A paragraph of runs: each run's text, with "*" before it for bold.
QString Paragrafo(const QStringList& p_Runs);

// Writes the package. p_Corpo holds body elements; p_Cabecalhos the body of
// each header part (header1.xml, ...), all referenced by the body's section
// as its default header; with p_Modelo the main part is a template's.
void Grava(const QString& p_Arquivo, const QString& p_Corpo, const QStringList& p_Cabecalhos = {},
           bool p_Modelo = false);

// The XML text of a part of a package.
QString Parte(const QString& p_Arquivo, const QString& p_Parte);
QStringList Partes(const QString& p_Arquivo);

// Runs a program and answers its standard output; empty when it fails.
QString Executa(const QString& p_Programa, const QStringList& p_Argumentos, int p_TempoMs = 120000);

}  // namespace DocxTeste
