/*
 * Lists the active birth registrations of one maternity unit over a range of registration dates.
 * The look-up is set up in FormCreate and the dates in FormShow; the load checks unit and period,
 * runs the query, adjusts the loaded rows and then writes the headings.
 */
#include "documents/relatorios/FrmRelMaternidadePeriodo.h"

#include "core/state/InfoConexao.h"
#include "core/system/Mensagem.h"
#include "core/widgets/RegistroFormularios.h"
#include "documents/relatorios/TextosRelatorio.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/forms/CatalogoConsultas.h"
#include "shell/forms/PnlPesquisa.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

TFrmRel_MaternidadePeriodo::TFrmRel_MaternidadePeriodo(QWidget* p_Pai)
    : TFrmRelatorio(p_Pai)
{
    setObjectName(QStringLiteral("FrmRel_MaternidadePeriodo"));
    setWindowTitle(QStringLiteral("Nascimentos por Maternidade/Período"));
    PnlPesquisaMaternidade = new TPnlPesquisa(ScrlBxFundoTela->widget());
    PnlPesquisaMaternidade->setObjectName(QStringLiteral("PnlPesquisaMaternidade"));
    QZ_DateEdit_Inicio = NovaData("QZ_DateEdit_Inicio");
    QZ_DateEdit_Final = NovaData("QZ_DateEdit_Final");
    m_Parametros->addRow(PnlPesquisaMaternidade);
    m_Parametros->addRow(QStringLiteral(" Período de Registro *"), QZ_DateEdit_Inicio);
    m_Parametros->addRow(QStringLiteral("  a"), QZ_DateEdit_Final);
    // No title is set here, because it is the name of the chosen unit and is filled in on each
    // load.
    TDefinicaoRelatorio& d = Report.definicao;
    d.sombreamentoAlternado = false;
    d.colunas = {{QStringLiteral("NOME"), QStringLiteral("Nome Recém-Nato"), 5},
                 {QStringLiteral("MATRICULA"), QStringLiteral("Matícula"), 10},
                 {QStringLiteral("DATAREGISTRO"), QStringLiteral("Registro"), 3, Qt::AlignHCenter},
                 {QStringLiteral("NOMEMAE"), QStringLiteral("Nome da Mãe"), 5},
                 {QStringLiteral("REG_NASC_VIVO"), QStringLiteral("D.N.V"), 3}};
}

void TFrmRel_MaternidadePeriodo::Registra()
{
    RegistraClasseFormulario<TFrmRel_MaternidadePeriodo>(QStringLiteral("TFrmRel_MaternidadePeriodo"));
}

void TFrmRel_MaternidadePeriodo::FormCreate(QObject* Sender)
{
    TFrmRelatorio::FormCreate(Sender);
    ConfiguraConsultaF7(*PnlPesquisaMaternidade, 27);
}

void TFrmRel_MaternidadePeriodo::FormShow(QObject* Sender)
{
    // Both ends are set to the server's date whenever the form is shown, so the proposed period is
    // that single day.
    QZ_DateEdit_Inicio->DefineData(TInfoConexao::DataServidor.ParteData());
    QZ_DateEdit_Final->DefineData(TInfoConexao::DataServidor.ParteData());
    PnlPesquisaMaternidade->PesquisaComboEdit->setFocus();
    TFrmRelatorio::FormShow(Sender);
}

bool TFrmRel_MaternidadePeriodo::CarregaConsultaRelatorio()
{
    // The key of the unit the look-up found, as an integer; never the typed text.
    bool ok = false;
    const int unidade = PnlPesquisaMaternidade->Result_Primary_Key1().toInt(&ok);
    // A key that is not a number leaves ok false, and zero or less is refused too. The focus goes
    // back to the look-up and no query runs.
    if (!ok || unidade <= 0) {
        ExibeMensagem(0, QStringLiteral("Informe a Maternidade"), MSG_INFORMACAO);
        PnlPesquisaMaternidade->PesquisaComboEdit->setFocus();
        return false;
    }
    // The period is checked after the unit, so with both missing the clerk is first asked for the
    // unit.
    if (!ValidaPeriodoDatas(QZ_DateEdit_Inicio, QZ_DateEdit_Final))
        return false;
    AbreConsulta(QStringLiteral("SELECT  NOME, NOMEMAE, DATAREGISTRO, REG_NASC_VIVO, MATRICULA FROM NASCIMENTO WHERE "
                                "(CODMATERNIDADE = %1) AND (DATAREGISTRO BETWEEN %2 AND %3) AND "
                                "(SITUACAOREGISTRO = 'A') ORDER BY NOME, ORDEMNASCIMENTO")
                     .arg(unidade)
                     .arg(DataSQL(QZ_DateEdit_Inicio), DataSQL(QZ_DateEdit_Final)));
    // Works on the rows just loaded, so it has to come after AbreConsulta and before the report is
    // printed. BETWEEN includes both end dates, and births with the same name are ordered by
    // ORDEMNASCIMENTO.
    AgrupaMatricula(ClientDataSet);
    // The title is the description shown by the look-up, while the query used its key.
    Report.definicao.titulo = PnlPesquisaMaternidade->PesquisaStaticText->text();
    Report.definicao.subtitulo = QStringLiteral("Nascimento por Maternidade/Período  %1  A  %2")
                                     .arg(QZ_DateEdit_Inicio->Texto(), QZ_DateEdit_Final->Texto());
    return true;
}
