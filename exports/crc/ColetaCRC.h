#pragma once
// The collectors of the CRC registry export: each walks one loaded list,
// takes the rows marked "SIM", completes a missing registry number of an
// entry registered here and hands the row to the builder's adder. The
// list's grid is held while the walk lasts, and the list goes back to its
// first row with the grid released on every way out, an adder's error
// included.
#include "core/base/DataHora.h"

#include <QString>

class QWidget;
class TCRC_ZUZADADI;
class TDataSetMemoria;

namespace ColetaCRC {

// The row's registry number trimmed; when empty and the entry has a
// registration date, the number built for its book kind, locality and
// numbering (an empty one stays empty without a date).
QString MatriculaNascimento(const QString& p_Matricula, TDateTime p_DataRegistro, int p_CodLocalidade, int p_Livro,
                            int p_Folha, int p_Termo);
QString MatriculaCasamento(const QString& p_Matricula, TDateTime p_DataRegistro, const QString& p_LetraLivro,
                           int p_CodLocalidade, int p_Livro, int p_Folha, int p_Termo);
QString MatriculaObito(const QString& p_Matricula, TDateTime p_DataRegistro, const QString& p_Natimorto,
                       int p_CodLocalidade, int p_Livro, int p_Folha, int p_Termo);

// Each answers the number of records added. p_Grade is the list's grid (may
// be null); p_CNS the office's national code.
int ColetaNascimentos(TDataSetMemoria& p_Lista, QWidget* p_Grade, TCRC_ZUZADADI& p_Builder, const QString& p_CNS);
int ColetaCasamentos(TDataSetMemoria& p_Lista, QWidget* p_Grade, TCRC_ZUZADADI& p_Builder, const QString& p_CNS);
int ColetaObitos(TDataSetMemoria& p_Lista, QWidget* p_Grade, TCRC_ZUZADADI& p_Builder, const QString& p_CNS);
int ColetaTranscricoesNascimento(TDataSetMemoria& p_Lista, QWidget* p_Grade, TCRC_ZUZADADI& p_Builder,
                                 const QString& p_CNS);
int ColetaTranscricoesCasamento(TDataSetMemoria& p_Lista, QWidget* p_Grade, TCRC_ZUZADADI& p_Builder,
                                const QString& p_CNS);
int ColetaTranscricoesObito(TDataSetMemoria& p_Lista, QWidget* p_Grade, TCRC_ZUZADADI& p_Builder,
                            const QString& p_CNS);

}  // namespace ColetaCRC
