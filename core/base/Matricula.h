#pragma once
// The registry number (matrícula) of a civil-registry entry: 32 digits made
// of the office's national code, the collection, the service code 55, the
// year, the book type, book, page and entry, and two modulus-11 check digits.
#include "core/base/DataHora.h"

#include <QString>

// The 32-character registry number, or an empty text when the locality code
// is 0 or less. For a locality other than 1 the office code is that of the
// office whose collection it is, and p_DataIncorporacao the day that
// collection was incorporated (01/01/2010 when none is recorded).
QString MontaMatricula(const QString& p_CodigoCartorio, int p_CodLocalidade, int p_Ano, int p_TipoLivro, int p_Livro,
                       int p_Folha, int p_Termo, TDateTime p_DataIncorporacao);

// The two check digits of a 30-digit body; two blanks when the body is
// shorter or holds anything but digits.
QString DigitoMatricula(const QString& p_Corpo);

// The number cut into 6, 2, 2, 4, 1, 5, 3, 7 and 2 characters joined by one
// blank (40 characters for a whole number; a shorter text gives shorter or
// empty groups).
QString FormataMatricula(const QString& p_Matricula);

// Whether a typed registry number is valid (an empty one is). Its year may
// not lie after the current one, p_AnoCorrente when given (a run over many
// numbers reads the date once and hands it here), else today's year.
bool ValidaMatricula(const QString& p_Matricula);
bool ValidaMatricula(const QString& p_Matricula, int p_AnoCorrente);
