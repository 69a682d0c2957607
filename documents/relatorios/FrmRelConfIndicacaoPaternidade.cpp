/*
 * Lists births whose father's name is blank, for a period of registration dates. The constructor
 * sets up the two date inputs and the columns, whose names match the fields selected later.
 * FormShow presets the dates, and CarregaConsultaRelatorio checks them, runs the query and writes
 * the total for the summary.
 */
#include "documents/relatorios/FrmRelConfIndicacaoPaternidade.h"

#include "core/state/InfoConexao.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/controls/QZ_DateEdit.h"

#include <QFormLayout>
#include <QLabel>

TFrmRel_ConfIndicacaoPaternidade::TFrmRel_ConfIndicacaoPaternidade(QWidget* p_Pai)
    : TFrmRelatorio(p_Pai)
{
    setObjectName(QStringLiteral("FrmRel_ConfIndicacaoPaternidade"));
    setWindowTitle(QStringLiteral("Conferência Indicação de Paternidade"));
    QZ_DateEdit_Inicio = NovaData("QZ_DateEdit_Inicio");
    QZ_DateEdit_Final = NovaData("QZ_DateEdit_Final");
    m_Parametros->addRow(new QLabel(QStringLiteral("Período de Registro")));
    m_Parametros->addRow(QStringLiteral("De *"), QZ_DateEdit_Inicio);
    m_Parametros->addRow(QStringLiteral(" a *"), QZ_DateEdit_Final);
    TDefinicaoRelatorio& d = Report.definicao;
    d.titulo = QStringLiteral("Listagem para Conferência de Indicação de Paternidade");
    d.sombreamentoAlternado = false;
    d.colunas = {{QStringLiteral("LIVRONASCIMENTO"), QStringLiteral("Livro"), 1, Qt::AlignHCenter},
                 {QStringLiteral("FOLHANASCIMENTO"), QStringLiteral("Folha"), 1, Qt::AlignHCenter},
                 {QStringLiteral("ORDEMNASCIMENTO"), QStringLiteral("Termo"), 1, Qt::AlignHCenter},
                 {QStringLiteral("NOME"), QStringLiteral("Nome"), 6},
                 {QStringLiteral("NOMEMAE"), QStringLiteral("Nome da Mãe"), 6},
                 {QStringLiteral("DATAREGISTRO"), QStringLiteral("Registro"), 2, Qt::AlignHCenter}};
}

void TFrmRel_ConfIndicacaoPaternidade::Registra()
{
    RegistraClasseFormulario<TFrmRel_ConfIndicacaoPaternidade>(QStringLiteral("TFrmRel_ConfIndicacaoPaternidade"));
}

// Both dates start as the server's date, so the untouched form covers a single day.
void TFrmRel_ConfIndicacaoPaternidade::FormShow(QObject* Sender)
{
    QZ_DateEdit_Inicio->DefineData(TInfoConexao::DataServidor.ParteData());
    QZ_DateEdit_Final->DefineData(TInfoConexao::DataServidor.ParteData());
    QZ_DateEdit_Inicio->setFocus();
    TFrmRelatorio::FormShow(Sender);
}

// Stops before any query when the period check fails. A period with no matching births still gives
// True, with a total of 0.
bool TFrmRel_ConfIndicacaoPaternidade::CarregaConsultaRelatorio()
{
    if (!ValidaPeriodoDatas(QZ_DateEdit_Inicio, QZ_DateEdit_Final))
        return false;
    // A missing father's name may be stored as null or as empty text, so both are tested. The
    // brackets around the OR matter: AND binds tighter, and without them births with an empty name
    // would be listed whatever their date. BETWEEN takes in both end dates.
    AbreConsulta(QStringLiteral("SELECT LIVRONASCIMENTO, FOLHANASCIMENTO, ORDEMNASCIMENTO, NOME, NOMEMAE, DATAREGISTRO "
                                "FROM NASCIMENTO WHERE (DATAREGISTRO BETWEEN %1 AND %2) AND ((NOMEPAI IS NULL) OR "
                                "(NOMEPAI = '')) ORDER BY LIVRONASCIMENTO, FOLHANASCIMENTO")
                     .arg(DataSQL(QZ_DateEdit_Inicio), DataSQL(QZ_DateEdit_Final)));
    // Set after the query because it counts the rows just loaded, and rewritten on each run so
    // that no earlier total remains.
    Report.definicao.resumo = QStringLiteral("Total de registros listados: %1").arg(ClientDataSet.QuantidadeRegistros());
    return true;
}
