#pragma once
// Brazilian states (UF) with their IBGE codes, municipality-code checks, and
// nationality or country names turned into a country name and its three-digit
// country code.
#include <QString>

// "SP" gives "35", "**" (abroad) gives "98"; empty when the text is not found.
QString RetornaCodigoIBGEUF(const QString& p_UF);
// True for the code "00" and for the UF's own code; false for an empty UF or code.
bool ValidaUFCodigoIBGE(const QString& p_UF, const QString& p_Codigo);
// The code when it can be a municipality's IBGE code, empty when it cannot.
QString ValidaCodigoMunicipioIBGE(const QString& p_Codigo);
// The text in 7-bit ASCII: accents dropped, other characters as "?".
QString RemoveAcentosASCII(const QString& p_Texto);
// The country of a nationality ("BRASILEIRA" gives "BRASIL"); the argument
// unchanged when no country is found.
QString RetornaPaisNacionalidade(const QString& p_Nacionalidade);
// The three-digit code of a country or nationality: "076" for Brazil (or
// "999" with p_LocalEstrangeiro), empty for a country known without code,
// "999" for any other name.
QString RetornaCodigoPais(const QString& p_Nome, bool p_LocalEstrangeiro = false);
// The country table itself, the name compared exactly (case and accents
// count): true with the name's code in p_Codigo (empty for a country known
// without code), false for a name outside the table.
bool CodigoPaisDaTabela(const QString& p_Nome, QString& p_Codigo);

// The names the document validators use for the same routines.
inline QString CodigoIBGEDaUF(const QString& p_UF) { return RetornaCodigoIBGEUF(p_UF); }
inline bool CodigoUFValido(const QString& p_UF, const QString& p_Codigo) { return ValidaUFCodigoIBGE(p_UF, p_Codigo); }
