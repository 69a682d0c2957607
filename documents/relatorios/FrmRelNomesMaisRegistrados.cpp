/*
 * Ranks first names by how often they occur, filtered by simple or compound name, period and sex.
 * The constructor builds the filter fields and fixes the two report columns;
 * CarregaConsultaRelatorio then turns the filters into one grouped query and a subtitle that
 * repeats them. The formatter of the total column reads ClientDataSet, so it depends on that query
 * having been opened. An empty result makes the load return false.
 */
#include "documents/relatorios/FrmRelNomesMaisRegistrados.h"

#include "core/base/Texto.h"
#include "core/widgets/RegistroFormularios.h"
#include "documents/relatorios/TextosRelatorio.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"

#include <QFormLayout>
#include <QLocale>
#include <QScrollArea>

TFrmRel_NomesMaisRegistrados::TFrmRel_NomesMaisRegistrados(QWidget* p_Pai)
    : TFrmRelatorio(p_Pai)
{
    setObjectName(QStringLiteral("FrmRel_NomesMaisRegistrados"));
    setWindowTitle(QStringLiteral("Nomes mais Registrados"));
    QWidget* fundo = ScrlBxFundoTela->widget();
    QZ_ComboSelecao_Nome = new TQZ_ComboSelecao(fundo);
    QZ_ComboSelecao_Nome->setObjectName(QStringLiteral("QZ_ComboSelecao_Nome"));
    // The order is binding: the query passes the list position, not the code before the bar, so
    // Simples must stay at 0 and Composto at 1.
    QZ_ComboSelecao_Nome->DefineValues({QStringLiteral("0 | Simples"), QStringLiteral("1 | Composto")});
    QZ_ComboSelecao_Nome->setCurrentIndex(0);
    QZ_DateEdit_Inicial = NovaData("QZ_DateEdit_Inicial");
    QZ_DateEdit_Final = NovaData("QZ_DateEdit_Final");
    QZ_ComboSelecao_Sexo = new TQZ_ComboSelecao(fundo);
    QZ_ComboSelecao_Sexo->setObjectName(QStringLiteral("QZ_ComboSelecao_Sexo"));
    QZ_ComboSelecao_Sexo->DefineValues(
        {QStringLiteral("T | Todos"), QStringLiteral("M | Masculino"), QStringLiteral("F | Feminino")});
    QZ_ComboSelecao_Sexo->setCurrentIndex(0);
    m_Parametros->addRow(QStringLiteral(" Nome"), QZ_ComboSelecao_Nome);
    m_Parametros->addRow(QStringLiteral(" Data Inicial"), QZ_DateEdit_Inicial);
    m_Parametros->addRow(QStringLiteral(" Data Final"), QZ_DateEdit_Final);
    m_Parametros->addRow(QStringLiteral(" Sexo"), QZ_ComboSelecao_Sexo);
    TDefinicaoRelatorio& d = Report.definicao;
    d.titulo = QStringLiteral("Relatório - Nomes mais Registrados");
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    d.colunas = {{QStringLiteral("NOME"), QStringLiteral("Nome"), 6},
                 {QStringLiteral("TOTAL"), QStringLiteral("Total"), 2, Qt::AlignRight, [this, brasil](int l) {
                      return brasil.toString(TextoCampo(ClientDataSet, l, QStringLiteral("TOTAL")).toLongLong());
                  }}};
}

void TFrmRel_NomesMaisRegistrados::Registra()
{
    RegistraClasseFormulario<TFrmRel_NomesMaisRegistrados>(QStringLiteral("TFrmRel_NomesMaisRegistrados"));
}

bool TFrmRel_NomesMaisRegistrados::CarregaConsultaRelatorio()
{
    // No period check here: an empty date leaves that side of the period open.
    const QString sexo = QZ_ComboSelecao_Sexo->GetSigla();
    const QString filtro = sexo == QLatin1String("M") || sexo == QLatin1String("F")
                               ? QStringLiteral("WHERE SEXO = ") + QuotedStr(sexo)
                               : QString();
    // qMax turns -1, the index of a combo without a selection, into 0 (Simples). The integer takes
    // %1 first, so the three strings that follow fill %2 to %4. Names with equal totals come in no
    // fixed order.
    AbreConsulta(QStringLiteral("SELECT NOME, COUNT(NOME) AS TOTAL FROM SP_NOMESNASCIMENTO(%1,%2,%3) %4 "
                                "GROUP BY NOME ORDER BY TOTAL DESC")
                     .arg(qMax(0, QZ_ComboSelecao_Nome->currentIndex()))
                     .arg(DataSQL(QZ_DateEdit_Inicial), DataSQL(QZ_DateEdit_Final), filtro));
    // A date whose Valor() is not above 0 leaves its place in the text blank.
    Report.definicao.subtitulo = QStringLiteral("Nome: %1     Sexo: %2     Período: %3 à %4")
                                     .arg(QZ_ComboSelecao_Nome->currentText(), QZ_ComboSelecao_Sexo->currentText(),
                                          QZ_DateEdit_Inicial->Data().Valor() > 0 ? QZ_DateEdit_Inicial->Texto() : QString(),
                                          QZ_DateEdit_Final->Data().Valor() > 0 ? QZ_DateEdit_Final->Texto() : QString());
    return !ClientDataSet.Vazio();
}
