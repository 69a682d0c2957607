#pragma once
// Checks of Brazilian document numbers and of the small coded fields. Each
// trims its text and, but for RENAVAM, CRV, NCM and CEST, drops the blanks
// inside it; on a failed number it shows its warning only when p_Mostra asks
// for it (the municipality code always shows its own). None reads the
// database. The routines that take the text by reference write the
// normalised text back.
#include <QString>

// Modulus-11 digit: weights 2, 3, ... p_PesoMaximo from the rightmost digit,
// then 2 again. With p_Resto the remainder itself, otherwise 11 minus it,
// 10 and 11 giving "0".
QString DigitoModulo11(const QString& p_Digitos, int p_PesoMaximo, bool p_Resto);
// The text without , - . / and :
QString RetiraMascara(const QString& p_Texto);
// The state's two-digit IBGE code ("SP" gives "35"), empty when unknown.
QString RetornaCodigoUF_IBGE(const QString& p_UF);
// True for the prefix "00" and for the state's own code.
bool CodigoIBGEPertenceUF(const QString& p_UF, const QString& p_Prefixo);

bool ValidaCPF(const QString& p_Texto, bool p_Mostra);
bool ValidaCNPJ(const QString& p_Texto, bool p_Mostra);
bool ValidaPIS(const QString& p_Texto, bool p_Mostra);
bool ValidaNIT(const QString& p_Texto, bool p_Mostra);
bool ValidaNB(const QString& p_Texto, bool p_Mostra);
bool ValidaTituloEleitor(const QString& p_Texto, bool p_Mostra);
bool ValidaCNH(const QString& p_Texto, bool p_Mostra);
bool ValidaRENAVAM(const QString& p_Texto, bool p_Mostra);
bool ValidaCRV(const QString& p_Texto, bool p_Mostra);
bool ValidaChaveNFe(const QString& p_Texto, bool p_Mostra);
// p_ResultadoFalha is the answer for a wrong number: the validator control
// passes true so that it only warns.
bool ValidaDNV(QString& p_Texto, bool p_Mostra, bool p_ResultadoFalha = false);
bool ValidaDeclObito(QString& p_Texto, bool p_Mostra, bool p_ResultadoFalha = false);
bool ValidaRG(const QString& p_Numero, const QString& p_Orgao, const QString& p_UF, bool p_PermiteVazio,
              bool p_Mostra);
bool ValidaCEP(QString& p_Texto, bool p_Mostra);
bool ValidaCelular(QString& p_Texto, bool p_Mostra);
bool ValidaTelefone(QString& p_Texto, bool p_Mostra);
bool ValidaTelefoneComDDD(QString& p_Texto, bool p_Mostra);
bool ValidaCelularComDDD(QString& p_Texto, bool p_Mostra);
bool ValidaCNS_CNJ(QString& p_Texto, bool p_Mostra);
// p_Mostra is accepted and ignored: these messages always show.
bool ValidaCodigoIBGE(QString& p_Codigo, const QString& p_Pais, const QString& p_UF, bool p_Mostra);
bool ValidaNCM(const QString& p_Texto, bool p_Mostra);
bool ValidaCEST(const QString& p_Texto, bool p_Mostra);
// Fills the digits with "0" on the left to the length that the edit mask
// has before its first ";". Always true.
bool CompletaZerosMascara(QString& p_Texto, const QString& p_Mascara);

// The message number of the driving-licence warning.
inline constexpr int MSG_CNH_INCORRETA = 109;
