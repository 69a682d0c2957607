#pragma once
// How the SIRC movement files write their values, and the two name rules
// every kind of record applies: the cleaning of a person's name and the test
// for a placeholder written where a name should stand.
#include "core/base/DataHora.h"

#include <QString>

// The name without ; ! # ( ) * - . / = ? @ [ ], trimmed, every run of blanks
// made one blank.
QString LimpaTextoSIRC(const QString& p_Texto);
// True when the name is a placeholder ("FULANO", "DESCONHECIDO", "RECÉM
// NASCIDO" ... anywhere in it), or holds three equal or consecutive
// characters in a row; never for an empty or blank name.
bool VerificaNomeEspecial(const QString& p_Nome);

// "yyyy-mm-ddT00:00:00-04:00", whatever the date.
QString DataCompletaSIRC(TDateTime p_Data);
// The same for a date after 30/12/1899, else empty.
QString DataCompletaInformadaSIRC(TDateTime p_Data);
// dd/mm/yyyy for a date after 30/12/1899, else empty (written by the file
// itself, never taken from the workstation's settings).
QString DataCurtaSIRC(TDateTime p_Data);
// "hh:nn" of the time.
QString HoraSIRC(TDateTime p_Hora);
QString LogicoSIRC(bool p_Valor);
// "FEMININO" for "F", "MASCULINO" for anything else.
QString SexoSIRC(const QString& p_Sexo);
// The three-digit code of a country or nationality name; empty for an empty
// name or one without a code.
QString PaisSIRC(const QString& p_Nome);
// The stored IBGE code when it can be a municipality's, cut to 6 characters;
// else empty.
QString MunicipioSIRC(const QString& p_CodigoIBGE);
// The two-digit IBGE code of a state abbreviation.
QString UFSIRC(const QString& p_UF);
// The issuing body of an RG, trimmed, "90" written as "01".
QString OrgaoEmissorSIRC(const QString& p_Orgao);
// The code of an occupation stated but not coded.
inline const QString OCUPACAO_NAO_CODIFICADA_SIRC = QStringLiteral("-2");

// p_Texto, digits only, rewritten as a decimal number without leading
// zeros ("00012" gives "12"); false, leaving p_Numero empty, for any other text.
bool NumeroSemZerosSIRC(const QString& p_Texto, QString& p_Numero);
