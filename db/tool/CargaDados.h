#pragma once
// The data an office keeps in its other systems and this program only reads:
// its own row, the cities it names, its staff, the default signer, the
// court's act table and the seal stock. Each comes as a plain text file of a
// folder, named after its table (ZIDAZUZO.TXT, ESCREVENTE.TXT, ...), in UTF-8:
// lines starting with "#" and blank lines are skipped, the first other line
// names the columns and every following line is one row, fields separated by
// ";" (a field holding ";" or a quote is written between double quotes, a
// quote inside doubled). An empty field is NULL; dates are dd/mm/yyyy;
// decimals take "," or "." and no thousands separator. A row whose key is in
// the table already replaces the columns its file names.
//
// Everything is checked before anything is written, and all files go in one
// transaction: a malformed line, by its file and line number, loads nothing.
#include <QString>
#include <QStringList>

class TConexaoFirebird;

namespace CargaDados {

// The tables a folder may hold, in the order they are loaded (a row may name
// one of an earlier table).
const QStringList& TabelasCarregaveis();

// Loads the files of p_Pasta into the database p_Conexao is attached to.
// Answers an empty text on success, with one line per file loaded in
// p_Resumo ("ZIDAZUZO.TXT: 1 linha(s)"), else what went wrong, naming the
// file and line.
QString Carrega(TConexaoFirebird& p_Conexao, const QString& p_Pasta, QStringList& p_Resumo);

}  // namespace CargaDados
