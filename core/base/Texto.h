#pragma once
// Small text routines: choosing, filling and cutting, digits and letters,
// initials, blanks and punctuation, lists, character runs.
#include <QString>
#include <QStringList>

// Removes blanks and control characters (everything up to U+0020) at both ends.
QString Apara(const QString& p_Texto);

QString IIF(bool p_Condicao, const QString& p_SeVerdadeiro, const QString& p_SeFalso);
int IIF(bool p_Condicao, int p_SeVerdadeiro, int p_SeFalso);

// The trimmed text filled with p_Caractere up to p_Tamanho, or cut to its first
// p_Tamanho characters when longer; empty for a length of 0 or less.
QString CompletaEsquerda(const QString& p_Texto, int p_Tamanho, QChar p_Caractere);
QString CompletaDireita(const QString& p_Texto, int p_Tamanho, QChar p_Caractere);

// Blanks and then the trimmed text, p_Largura long; the text as it came when
// its trimmed form is longer than the width.
QString AlinhaDireita(const QString& p_Texto, int p_Largura);

// True when the text is not empty and holds only the digits 0 to 9.
bool SomenteNumeros(const QString& p_Texto);
// The digits of the text joined as an integer; 0 when none or too large.
int ExtraiNumero(const QString& p_Texto);
// True when the upper-cased text occurs in the alphabet with the accented
// letters: for one character, whether it is a letter.
bool ContemLetras(const QString& p_Texto);
// Every decimal digit as a letter: 0 Z, 1 A, 2 B ... 9 I (1907 gives AIZG).
QString NumeroParaLetras(qint64 p_Numero);
// Initials of a name, without the particles E, DE, DA, DAS and DOS.
QString IniciaisNome(const QString& p_Nome);

QString RemoveEspacosDuplos(const QString& p_Texto);
QString RemoveCaractere(const QString& p_Texto, QChar p_Caractere);
// Removes , - . / and :
QString RemovePontuacao(const QString& p_Texto);

// The items of a list written as item, separator, item, separator ...: every
// piece that ends at a separator (empty ones too); text after the last
// separator is no item.
QStringList SeparaTextoEmLista(const QString& p_Texto, QChar p_Separador);

// True when p_Quantidade characters in a row are the same character, or
// consecutive letters a to z ascending (without case), or consecutive digits
// 0 to 9 ascending.
bool PossuiSequenciaCaracteres(const QString& p_Texto, int p_Quantidade);

// Names of the access letters present (L, C, T, F, D, J, $, E, @) joined by
// "/"; "Supervisor" when none is present.
QString DescricaoAcessoUsuario(const QString& p_Acessos);

// The one way a text value is written into SQL: enclosed in apostrophes,
// inner apostrophes doubled, and every script separator inside the value cut
// after its fourth character into two literals joined by ||, so that the
// value never splits its statement.
QString QuotedStr(const QString& p_Texto);

// The text without any "." and "-" (the separators of case and document
// numbers).
QString RetiraPontoTraco(const QString& p_Texto);
