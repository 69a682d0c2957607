#pragma once
// What the monthly lists for outside bodies share: the month and year of
// the list, proposed as the month before the server's date, and the period
// they cover (the whole month).
#include "documents/relatorios/FrmRelatorio.h"

#include <QDate>

class QSpinBox;
class TQZ_ComboSelecao;

class TFrmRel_ListaMensal : public TFrmRelatorio {
    Q_OBJECT
public:
    explicit TFrmRel_ListaMensal(const QString& p_RotuloMes, QWidget* p_Pai = nullptr);
    void FormCreate(QObject* Sender) override;

    TQZ_ComboSelecao* QZ_ComboSelecao_Mes;
    QSpinBox* cxSpinEditAno;

    // The first and last day of the chosen month.
    QDate PrimeiroDia() const;
    QDate UltimoDia() const;
    // Both quoted 'yyyy/mm/dd', joined by p_Separador.
    QString PeriodoSQL(const QString& p_Separador) const;
    // The month's name, "/" and the year (MmMesAno).
    QString MmMesAno() const;

protected:
    // A death's cause closes its block, over as many lines as it takes.
    void CausaDaMorteNoFim(TFichaRelatorio& p_Ficha);
};
