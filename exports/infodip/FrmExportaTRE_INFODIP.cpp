/*
 * Lets the user pick a registration period and export the deaths of people old enough to vote,
 * that is of IDADE_MINIMA years or more. The first show sets both dates to the current day; the
 * button then runs Gera, which checks the period, loads the rows of SqlSelecao into a data set in
 * memory, drops the rows under the minimum age and hands the rest to TObitoCTR::ExportaINFODIP.
 * The query narrows by period, locality and status, while the age limit is applied row by row
 * afterwards, because IDADE is stored as text. A refused period or an empty result ends with a
 * message and no export.
 */
#include "exports/infodip/FrmExportaTRE_INFODIP.h"

#include "core/base/Datas.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/data/DataSetMemoria.h"
#include "core/data/RelogioPrograma.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/system/Mensagem.h"
#include "core/widgets/RegistroFormularios.h"
#include "exports/FaixaTitulo.h"
#include "death/ObitoCTR.h"
#include "shell/controls/QZ_DateEdit.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int IDADE_MINIMA = 16;

// Gives a date as a quoted SQL literal, year first: 5 March 2024 becomes '2024/03/05'. The time of
// day is dropped, so both ends of the period are compared as plain days.
QString DataSql(TDateTime p_Data)
{
    return QuotedStr(p_Data.Data().toString(QStringLiteral("yyyy/MM/dd")));
}

}  // namespace

TFrmExportaTRE_INFODIP::TFrmExportaTRE_INFODIP(QWidget* p_Pai)
    : QWidget(p_Pai)
{
    setObjectName(QStringLiteral("FrmExportaTRE_INFODIP"));
    setWindowTitle(QStringLiteral("Exportação de dados - TRE - INFODIP"));

    QFrame* faixa = CriaFaixaTitulo(this, QStringLiteral("EXPORTAÇÃO DE DADOS - TRE - INFODIP"), LblTitulo);

    GroupBox1 = new QGroupBox(QStringLiteral("Informações"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* layoutInfo = new QVBoxLayout(GroupBox1);
    // The notes are narrow literals with accents, so they must go through fromUtf8 to reach the
    // labels intact.
    for (const char* nota : {"Somente óbitos de pessoas maiores de 16 anos.", "Formato do arquivo: TXT"})
        layoutInfo->addWidget(new QLabel(QString::fromUtf8(nota), GroupBox1));

    JvCaptionPanelParametros =
        new QGroupBox(QStringLiteral("Parâmetros para exportação de dados - TRE-INFODIP"), this);
    JvCaptionPanelParametros->setObjectName(QStringLiteral("JvCaptionPanelParametros"));
    cxGroupBox1 = new QGroupBox(QStringLiteral("Período de REGISTRO"), JvCaptionPanelParametros);
    cxGroupBox1->setObjectName(QStringLiteral("cxGroupBox1"));
    QZ_DateEdit_Inicio = new TQZ_DateEdit(cxGroupBox1);
    QZ_DateEdit_Inicio->setObjectName(QStringLiteral("QZ_DateEdit_Inicio"));
    QZ_DateEdit_Final = new TQZ_DateEdit(cxGroupBox1);
    QZ_DateEdit_Final->setObjectName(QStringLiteral("QZ_DateEdit_Final"));
    // The layout's own captions stand in for the controls' boxed ones.
    delete QZ_DateEdit_Inicio->QZ_Label();
    delete QZ_DateEdit_Final->QZ_Label();
    LblA = new QLabel(QStringLiteral("  a"), cxGroupBox1);
    LblA->setObjectName(QStringLiteral("LblA"));
    LblA->setBuddy(QZ_DateEdit_Final);
    auto* linhaPeriodo = new QHBoxLayout(cxGroupBox1);
    linhaPeriodo->addWidget(QZ_DateEdit_Inicio);
    linhaPeriodo->addWidget(LblA);
    linhaPeriodo->addWidget(QZ_DateEdit_Final);
    linhaPeriodo->addStretch(1);
    BtBtnExportaTRE_INFODIP = new QPushButton(QStringLiteral("Gerar Arquivo"), JvCaptionPanelParametros);
    BtBtnExportaTRE_INFODIP->setObjectName(QStringLiteral("BtBtnExportaTRE_INFODIP"));
    auto* layoutParametros = new QVBoxLayout(JvCaptionPanelParametros);
    layoutParametros->addWidget(cxGroupBox1);
    layoutParametros->addWidget(BtBtnExportaTRE_INFODIP, 0, Qt::AlignLeft);

    auto* tela = new QVBoxLayout(this);
    tela->addWidget(faixa);
    tela->addWidget(GroupBox1);
    tela->addWidget(JvCaptionPanelParametros);
    tela->addStretch(1);

    // Connected last, when the two date fields that the click reads already exist.
    connect(BtBtnExportaTRE_INFODIP, &QPushButton::clicked, this,
            &TFrmExportaTRE_INFODIP::BtBtnExportaTRE_INFODIPClick);
}

void TFrmExportaTRE_INFODIP::Registra()
{
    RegistraClasseFormulario<TFrmExportaTRE_INFODIP>(QStringLiteral("TFrmExportaTRE_INFODIP"));
}

void TFrmExportaTRE_INFODIP::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Qt sends a show event each time the window is shown again, for instance after being hidden.
    // The flag limits FormShow to the first one, so a period already typed is not reset to today.
    if (!m_Mostrado) {
        m_Mostrado = true;
        FormShow();
    }
}

void TFrmExportaTRE_INFODIP::FormShow()
{
    // The server's day comes first; the workstation's own date serves only when that one is empty.
    TDateTime hoje = DataServidor::Valor();
    if (hoje.Vazia())
        hoje = TDateTime::Hoje();
    QZ_DateEdit_Inicio->DefineData(hoje);
    QZ_DateEdit_Final->DefineData(hoje);
    // Focus is asked for only where the field can take it, since FormShow is public and can be
    // called before the window is on screen.
    if (QZ_DateEdit_Inicio->isVisible() && QZ_DateEdit_Inicio->isEnabled())
        QZ_DateEdit_Inicio->setFocus();
}

// BETWEEN takes in both end days, and the LEFT JOIN keeps a death whose birth city has no row in
// CIDADE, with NATURALIDADE and UFNASC null. IDADE_CALCULADA comes back as 0 so that the data set
// has a field of that name, which Gera fills with the numeric age.
QString TFrmExportaTRE_INFODIP::SqlSelecao(TDateTime p_Inicio, TDateTime p_Final)
{
    // "+ 0": the period's index finds the rows; the locality (one value for
    // most offices) is only checked.
    return QStringLiteral("SELECT O.LIVROOBITO, O.FOLHAOBITO, O.ORDEMOBITO, O.NOME, O.NOMEPAI, O.NOMEMAE, "
                          "O.DATANASC, O.DATAOBITO, O.DATAREGISTRO, O.CODCIDADE_1, O.CODCIDADE_2, O.CPF, "
                          "O.TITULOELEITORAL, C.CIDADE AS NATURALIDADE, C.ESTADO AS UFNASC, O.IDADE, "
                          "0 AS IDADE_CALCULADA FROM OBITO O LEFT JOIN CIDADE C ON (C.CODCIDADE = O.CODCIDADE_1) "
                          "WHERE (O.CODLOCALIDADE + 0 = %1) AND (O.SITUACAOREGISTRO = 'A') AND "
                          "(O.DATAREGISTRO BETWEEN %2 AND %3) AND (O.UDVIDA = 'A') ORDER BY O.NOME")
        .arg(TCartorio::CodLocalidade)
        .arg(DataSql(p_Inicio), DataSql(p_Final));
}

void TFrmExportaTRE_INFODIP::BtBtnExportaTRE_INFODIPClick()
{
    // The button stays disabled while Gera runs, so a second click cannot start another export
    // over the first. Both ways out enable it again; the exception is passed on after that, so a
    // failure still reaches the caller.
    BtBtnExportaTRE_INFODIP->setEnabled(false);
    try {
        Gera();
    } catch (...) {
        BtBtnExportaTRE_INFODIP->setEnabled(true);
        throw;
    }
    BtBtnExportaTRE_INFODIP->setEnabled(true);
}

void TFrmExportaTRE_INFODIP::Gera()
{
    const TDateTime inicio = QZ_DateEdit_Inicio->Data();
    const TDateTime fim = QZ_DateEdit_Final->Data();
    int codigo = 0;
    // ValidaPeriodo sets codigo when it refuses the period, and that number alone selects the
    // message, as the text passed is empty. Nothing has been queried by then.
    if (!ValidaPeriodo(codigo, false, false, inicio, fim, RelogioPrograma::AgoraTDateTime())) {
        ExibeMensagem(codigo, QString(), MSG_INFORMACAO);
        QZ_DateEdit_Inicio->setFocus();
        return;
    }
    TDMClient* cliente = DMClient();
    if (!cliente)
        throw std::runtime_error("O módulo de dados do cliente não foi criado.");
    // The data set belongs to this method. ExportaINFODIP receives a reference to it, valid until
    // Gera returns.
    std::unique_ptr<TDataSetMemoria> cds = cliente->GetClientDataSet(SqlSelecao(inicio, fim));
    if (!cds)
        return;
    // IDADE is text: the age counts as a whole number of years, 0 when it is none.
    cds->Primeiro();
    while (!cds->Fim()) {
        bool numero = false;
        // "16" gives 16 and the row stays; "15" is dropped; an empty text or "8 m" is no number,
        // counts as 0 and is dropped too.
        const int idade = Apara(cds->CampoPorNome(QStringLiteral("IDADE")).ComoTexto()).toInt(&numero);
        if ((numero ? idade : 0) < IDADE_MINIMA) {
            // No Proximo after a deletion: the loop counts on the cursor already standing on the
            // row that followed, and a further step would skip that row unchecked.
            cds->Exclui();
            continue;
        }
        cds->Edita();
        // Only rows that passed the limit get here, so idade is a number of at least 16.
        cds->CampoPorNome(QStringLiteral("IDADE_CALCULADA")).DefineValor(idade);
        cds->Grava();
        cds->Proximo();
    }
    // The loop leaves the cursor past the last row, so it goes back to the start before the
    // emptiness test and the export.
    cds->Primeiro();
    if (cds->Vazio()) {
        ExibeMensagem(0, QStringLiteral("Não há registros para exportação para o INFODIP no período informado."),
                      MSG_INFORMACAO);
        return;
    }
    TObitoCTR::ExportaINFODIP(*cds, inicio, fim);
}
