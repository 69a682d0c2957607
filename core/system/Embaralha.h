#pragma once
// The reversible text scrambler that keeps a few stored values (the SMTP
// passwords of the accounts, the supervisor kinds of the users) unreadable to
// a casual reader of the database. It is not encryption.
#include <QString>

#include <cstdint>
#include <optional>

// A 10-character code of a text: with p_Numerico the decimal codes of its
// characters (each plus a fixed offset) one after another, otherwise the text
// itself; then a fixed string of ten digits; the first ten characters.
QString RetornaCodigoTexto(const QString& p_Texto, bool p_Numerico);

// Two modulus-11 check digits over the first nine digits of such a code,
// joined into a two-digit number and moved into a fixed range.
int RetornaDigitosChave(const QString& p_Codigo);

// The scrambler key built from the 14-digit company number of the
// installation; none for a number that is not 14 digits. Only the first nine
// digits change the key; all fourteen must be there.
std::optional<uint16_t> ChaveCriptografia(const QString& p_NumeroEmpresa);
// Why that number makes no key, in the words shown to the user; empty when
// it makes one.
QString MensagemChaveCriptografia(const QString& p_NumeroEmpresa);

// The installation's company number: [CHAVE] NUMERO_EMPRESA of the
// installation's owner-only settings file DUXOR_BANCO.INI beside the
// program. Empty when it is not set.
QString NumeroEmpresaChave();

// The scrambler. Texts are taken as windows-1252 bytes, the workstations'
// code page ("€", "“" and "–" are single bytes there; characters outside it
// become "?"). The key is used in 16-bit arithmetic, so callers may pass a
// key plus an offset. DecodificaTexto answers the empty text for a text that
// is not in the scrambled alphabet.
QString CodificaTexto(const QString& p_Texto, int p_Chave);
QString DecodificaTexto(const QString& p_Texto, int p_Chave);
