/*
 * Describes the audit report and feeds it from the viewer's open dataset. The constructor puts the
 * definition and a pointer to the dataset into the base preview, FormShow starts the preview
 * without a parameters page, and CarregaConsultaRelatorio just checks that there are rows, since
 * no query is run here. The dataset is borrowed, so it has to stay alive while the report is read.
 */
#include "users/audit/FrmRelAuditoria.h"

#include <QToolButton>

namespace {

QString Texto(TDataSetMemoria& p_Dados, int p_Linha, const char* p_Campo)
{
    // A column the dataset lacks gives an empty text, so a card can still be made from a query
    // with fewer columns.
    const TCampoMemoria* campo = p_Dados.ProcuraCampo(QLatin1String(p_Campo));
    return campo ? campo->TextoExibicaoDe(p_Dados.ValorEm(p_Linha, campo->Indice())) : QString();
}

}  // namespace

TDefinicaoRelatorio TfrmRelAuditoria::Definicao(TDataSetMemoria& p_Dados, const QString& p_TituloJanela)
{
    TDefinicaoRelatorio d;
    d.titulo = QStringLiteral("Relatório de Auditoria");
    d.subtitulo = p_TituloJanela;
    d.textoNenhumaInfo = QStringLiteral("Nenhuma informação a ser mostrada.");
    TFichaRelatorio f;
    f.linhas = {
        {{"Tabela:", "TABELA", 2}, {"Chave:", "CHAVE", 3}, {"ID Auditoria:", "ID_AUDITORIA", 1}},
        {{"Operação:", "OPERACAO", 2}, {"Formulário:", "FORMULARIO", 4}},
        {{"Usuário:", "UCUSERNAME", 1}, {"Supervisor:", "UCUSERNAME_1", 1}},
        {{"Computador:", "COMPUTADOR", 3}, {"Empresa:", "EMPRESADUXOR", 1}, {"Data/Hora:", "DATAOPERACAO", 2}},
        {{"Justificativa:", "JUSTIFICATIVA", 1}},
    };
    f.rotuloTexto = QStringLiteral("Informação");
    // The function below runs later, once per card, after Definicao has returned. It therefore
    // captures the dataset's address, not the reference parameter.
    TDataSetMemoria* dados = &p_Dados;
    f.texto = [dados](int p_Linha) {
        const QString informacao = Texto(*dados, p_Linha, "INFORMACAO").trimmed();
        const QString adicional = Texto(*dados, p_Linha, "INFOADICIONAL").trimmed();
        // The additional text goes on a line of its own, and no blank line is left when there is
        // none.
        return adicional.isEmpty() ? informacao : informacao + QLatin1Char('\n') + adicional;
    };
    d.ficha = std::move(f);
    return d;
}

TfrmRelAuditoria::TfrmRelAuditoria(TDataSetMemoria& p_Dados, const QString& p_TituloJanela, QWidget* p_Pai)
    : TfrmFRPreview(p_Pai)
{
    setObjectName(QStringLiteral("frmRelAuditoria"));
    setWindowTitle(QStringLiteral("Relatório de Auditoria"));
    Report.definicao = Definicao(p_Dados, p_TituloJanela);
    ReportDataSet = &p_Dados;
}

void TfrmRelAuditoria::FormShow(QObject* Sender)
{
    // The base runs first, so that the two settings below are not undone by its own preparation of
    // the window.
    TfrmFRPreview::FormShow(Sender);
    // There is no parameters page: the viewer's filter made the rows.
    gv_BotaoVoltarParaParametrosHabilitado = false;
    SpdBtnVoltarParaParametros->hide();
    SpeedButtonClick(7);
}

bool TfrmRelAuditoria::CarregaConsultaRelatorio()
{
    // The order matters: the pointer is tested before use, and the dataset is asked for rows only
    // when it is open.
    return ReportDataSet && ReportDataSet->Ativo() && !ReportDataSet->Vazio();
}
