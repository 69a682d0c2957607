/*
 * Turns a chosen month and year into the date range and heading text used by the monthly lists.
 * FormCreate proposes the month, and the period methods work out their dates from the two fields
 * on each call.
 */
#include "documents/relatorios/FrmRelListaMensal.h"

#include "core/base/Texto.h"
#include "core/state/InfoConexao.h"
#include "documents/relatorios/TextosRelatorio.h"
#include "shell/controls/QZ_ComboSelecao.h"

#include <QFormLayout>
#include <QScrollArea>
#include <QSpinBox>

TFrmRel_ListaMensal::TFrmRel_ListaMensal(const QString& p_RotuloMes, QWidget* p_Pai)
    : TFrmRelatorio(p_Pai)
{
    QWidget* fundo = ScrlBxFundoTela->widget();
    QZ_ComboSelecao_Mes = new TQZ_ComboSelecao(fundo);
    QZ_ComboSelecao_Mes->setObjectName(QStringLiteral("QZ_ComboSelecao_Mes"));
    QZ_ComboSelecao_Mes->DefineValues(MesesDoAno());
    cxSpinEditAno = new QSpinBox(fundo);
    cxSpinEditAno->setObjectName(QStringLiteral("cxSpinEditAno"));
    cxSpinEditAno->setRange(1900, 9999);
    m_Parametros->addRow(p_RotuloMes, QZ_ComboSelecao_Mes);
    m_Parametros->addRow(QStringLiteral("  Ano"), cxSpinEditAno);
}

void TFrmRel_ListaMensal::FormCreate(QObject* Sender)
{
    TFrmRelatorio::FormCreate(Sender);
    const QDate hoje = TInfoConexao::DataServidor.Data();
    // Stepping back from the 1st also handles the turn of the year: a server date in January
    // proposes December of the year before.
    const QDate anterior = QDate(hoje.year(), hoje.month(), 1).addMonths(-1);
    cxSpinEditAno->setMaximum(hoje.year());
    cxSpinEditAno->setValue(anterior.year());
    QZ_ComboSelecao_Mes->SetTexto(QStringLiteral("%1").arg(anterior.month(), 2, 10, QLatin1Char('0')), 0);
}

QDate TFrmRel_ListaMensal::PrimeiroDia() const
{
    // The list position gives the month, so January must come first in the list. With nothing
    // selected the index is -1 and the bound makes it January.
    return QDate(cxSpinEditAno->value(), qBound(1, QZ_ComboSelecao_Mes->currentIndex() + 1, 12), 1);
}

// For February: 1 March less one day, the 28th or 29th.
QDate TFrmRel_ListaMensal::UltimoDia() const { return PrimeiroDia().addMonths(1).addDays(-1); }

QString TFrmRel_ListaMensal::PeriodoSQL(const QString& p_Separador) const
{
    return QuotedStr(PrimeiroDia().toString(QStringLiteral("yyyy/MM/dd"))) + p_Separador +
           QuotedStr(UltimoDia().toString(QStringLiteral("yyyy/MM/dd")));
}

QString TFrmRel_ListaMensal::MmMesAno() const
{
    return QZ_ComboSelecao_Mes->currentText() + QLatin1Char('/') + QString::number(cxSpinEditAno->value());
}

void TFrmRel_ListaMensal::CausaDaMorteNoFim(TFichaRelatorio& p_Ficha)
{
    p_Ficha.rotuloTexto = QStringLiteral("Causa da Morte");
    p_Ficha.rotuloNoTexto = true;
    // Reads the form's data set when called, so the form must outlive the block.
    p_Ficha.texto = [this](int l) { return TextoCampo(ClientDataSet, l, QStringLiteral("CAUSAMORTE")).trimmed(); };
}
