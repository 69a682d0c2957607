/*
 * Lets a clerk pick civil registry records by period, kind and operation, then builds one XML file
 * from them, sends it to SIRC and stamps the sent records in the database. A list index from 0 to
 * 5 ties everything together: 0 to 2 are births, marriages and deaths, and adding 3 gives the
 * transcriptions of the same kind. Processing fills two of the six lists, the grids change the
 * marks, and sending goes through credentials, lock, fresh selection, build, transmission and
 * stamping, in that order. The lists live in gvo_RegistroCivil->Candidatos while the grid models
 * only point at them, so a model is detached before its list is closed or replaced. A change of
 * period, kind or operation empties the lists, and so does a sending attempt once the credentials
 * are confirmed.
 */
#include "sirc/exporta/FrmExportaSIRCRegistro.h"

#include "birth/nascimento/NascimentoCTR.h"
#include "core/base/Datas.h"
#include "core/base/ScriptSql.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/data/TransacoesBancoDados.h"
#include "core/state/CaminhoLocal.h"
#include "core/state/Cartorio.h"
#include "core/state/CatalogoConfiguracoes.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Arquivos.h"
#include "core/system/Embaralha.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"
#include "core/widgets/Processando.h"
#include "core/widgets/RegistroFormularios.h"
#include "death/ObitoCTR.h"
#include "entries/comum/RegrasRegistroCivil.h"
#include "exports/MarcasExportacao.h"
#include "marriage/casamento/CasamentoCTR.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/empresa/InfoEmpresa.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "sirc/candidatos/ProcedimentosSIRC.h"
#include "sirc/candidatos/SP_SIRC_REG_NascimentoCTR.h"
#include "sirc/candidatos/SP_SIRC_REG_ObitoCTR.h"
#include "sirc/candidatos/SP_SIRC_Reg_CasamentoCTR.h"
#include "sirc/candidatos/SP_SIRC_Transcricao_CasamentoCTR.h"
#include "sirc/candidatos/SP_SIRC_Transcricao_NascCTR.h"
#include "sirc/candidatos/SP_SIRC_Transcricao_ObitoCTR.h"
#include "sirc/envio/SIRC_ZuzAdadi.h"
#include "sirc/exporta/FrmProcessandoTarefas.h"
#include "sirc/exporta/FrmUsuarioSenhaSIRC.h"
#include "sirc/exporta/TravaSIRC.h"
#include "sirc/movimento/MontagemSIRC.h"
#include "sirc/servico/Sirc.h"

#include <QApplication>
#include <algorithm>
#include <QButtonGroup>
#include <QDesktopServices>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

namespace {

using MarcasExportacao::NAO;
using MarcasExportacao::SIM;
const QString DICA_DATA = QStringLiteral("Pressione + para adicionar 1 dia\r\nPressione - para subtrair 1 dia");

// The fixed texts and object names of one tab; its position in ABAS is the list index used across
// the form.
struct TAba {
    const char* aba;
    const char* nome;  // object names of the tab's widgets
    const char* marcar;
    const char* progresso;
    const char* total;
    const char* dica;  // of the mark buttons; empty for none
};
// The order is shared with Candidatos, Grades, Totais, TabelasLista, ClasseResultado, NomeDaLinha
// and ProcedimentosSIRC::LISTAS, so an entry cannot move here alone. The second field goes through
// fromLatin1 and must stay plain ASCII; the displayed texts go through fromUtf8.
const TAba ABAS[6] = {
    {"Nascimento", "Nascimento", " Marcar Todos", "Nascimento",
     " Total de Registros de Nascimento selecionados para envio ao    SIRC", "Nascimento"},
    {"Casamento", "Casamento", " Marcar Todos", "Casamento",
     " Total de Registros de Casamento selecionados para envio ao   SIRC", "Casamento"},
    {"Óbito  ", "Obito", " Selecionar Todos", "Óbito", " Total de Registros de Óbito selecionados para envio ao   SIRC",
     "Óbito"},
    {"Transc. Nascimento", "TranscNascimento", " Selecionar Todos", "Transcrição de Nascimento",
     " Total de Registros de Transcrição de Nascimento selecionados para envio ao   SIRC", ""},
    {"Transc. Casamento", "TranscCasamento", " Selecionar Todos", "Transcrição de Casamento",
     " Total de Registros de Transcrição de Casamento selecionados para envio ao   SIRC", ""},
    {"Transc. Óbito", "TranscObito", " Selecionar Todos", "Transcrição de Óbito",
     " Total de Registros de Transcrição de Óbito selecionados para envio ao   SIRC", ""},
};

// Where each list's stamps go: the entry's table and key, its annotations'
// table and number.
struct TTabelasLista {
    const char* tabela;
    const char* chave;
    // This table must hold the entry's key under the same column name as chave, because the
    // queries built here use that one name for both tables.
    const char* averbacoes;
    const char* numero;
};
// Lists 3, 4 and 5 all fall in the default branch: the three kinds of transcription are stamped in
// the same book table.
TTabelasLista TabelasLista(int p_Lista)
{
    switch (p_Lista) {
    case 0: return {"NASCIMENTO", "CODNASCIMENTO", "AVERBANASC", "NUMAVERBANASC"};
    case 1: return {"CASAMENTO", "PROCESSO", "AVERBACASAMENTO", "NUMAVERBACASA"};
    case 2: return {"OBITO", "CODOBITO", "AVERBAOBITOS", "NUMAVERBAOBITO"};
    default: return {"LIVROE", "CODLIVROE", "AVERBALIVROE", "NUMAVERBALIVROE"};
    }
}

// Gives the model object from which CarregaLista has the grid's columns built; like the other
// per-list tables, it follows the order of ABAS.
std::unique_ptr<TModel> ClasseResultado(int p_Lista)
{
    switch (p_Lista) {
    case 0: return std::make_unique<TSP_SIRC_REG_NascimentoCTR>();
    case 1: return std::make_unique<TSP_SIRC_Reg_CasamentoCTR>();
    case 2: return std::make_unique<TSP_SIRC_REG_ObitoCTR>();
    case 3: return std::make_unique<TSP_SIRC_Transcricao_NascCTR>();
    case 4: return std::make_unique<TSP_SIRC_Transcricao_CasamentoCTR>();
    default: return std::make_unique<TSP_SIRC_Transcricao_ObitoCTR>();
    }
}

// The name the clerk knows a record row by.
QString NomeDaLinha(int p_Lista, const TDataSetMemoria& p_DataSet)
{
    // Indexed directly by the list number without a bounds test, so callers must pass 0 to 5.
    static const char* const NOMES[6] = {"NOME", "NOMENOIVO", "NOME", "NOME_REGISTRADO", "NOME_CONJUGE1",
                                         "NOME_FALECIDO"};
    return ColunaTextoSIRC(p_DataSet, NOMES[p_Lista]).trimmed();
}

// A record row carries its mark; its annotations go with it.
bool EhLinhaRegistro(const TDataSetMemoria& p_DataSet)
{
    // Zero marks the entry itself and another value marks one of its annotations. The row filter
    // in CarregaLista repeats this test by column index, so the two must agree.
    return ColunaInteiroSIRC(p_DataSet, "ORDEM_REG_AV") == 0;
}

// Keeps the decimal digits in their order, so "123.456-7" becomes "1234567"; text without digits
// gives an empty string.
QString Digitos(const QString& p_Texto)
{
    QString r;
    for (const QChar c : p_Texto)
        if (c.isDigit())
            r += c;
    return r;
}

// No separator is put before SIRC, so the local system folder has to end in one.
QString PastaRegistro()
{
    return TInfoConexao::PastaSistemaLocal() + QStringLiteral("SIRC/REGISTRO/");
}

// Without a client the content is taken as empty, and ValorOuPadrao decides what an empty content
// yields.
QString LeConfiguracao(const TItemConfiguracao& p_Item)
{
    TDMClient* c = DMClient();
    const QString conteudo =
        c ? c->RetornaConteudoConfiguracao(CatalogoConfiguracoes::Maquina(p_Item.dono), p_Item.identificador,
                                           p_Item.parametro)
                .trimmed()
          : QString();
    return CatalogoConfiguracoes::ValorOuPadrao(p_Item, conteudo);
}

// The test-login pair: the CPF and the password in clear (stored scrambled;
// the default is the clear text while no row is stored).
void ParTeste(QString& p_CPF, QString& p_Senha)
{
    namespace C = CatalogoConfiguracoes;
    // Reduced to digits because PedeCredenciais compares it with a typed CPF that was reduced the
    // same way.
    p_CPF = Digitos(LeConfiguracao(C::SIRC_CPF_TESTE));
    TDMClient* c = DMClient();
    // Read raw instead of through LeConfiguracao: the code must know whether a stored text exists,
    // since the stored form is decoded and the default is not.
    const QString guardada =
        c ? c->RetornaConteudoConfiguracao(C::Maquina(C::SIRC_SENHA_TESTE.dono), C::SIRC_SENHA_TESTE.identificador,
                                           C::SIRC_SENHA_TESTE.parametro)
                .trimmed()
          : QString();
    // Also taken when there is no client. The default must leave here, because passing clear text
    // to DecodificaTexto would treat it as scrambled.
    if (guardada.isEmpty()) {
        p_Senha = C::SIRC_SENHA_TESTE.padrao;
        return;
    }
    try {
        p_Senha = DecodificaTexto(guardada, TInfoConexao::ChaveTextosGuardados());
    } catch (const EChaveCriptografia&) {
        // A stored text that the key cannot decode becomes an empty password instead of an
        // exception that would interrupt the credentials step.
        p_Senha.clear();
    }
}

// The ticks of the records of one run's list.
QString Chaves(const std::vector<int>& p_Chaves)
{
    // Joins the numbers for an SQL IN list: 4, 7 and 12 become "4, 7, 12". An empty vector gives
    // an empty string, which is not a valid IN list, so the caller tests for that first.
    QStringList t;
    for (int c : p_Chaves)
        t << QString::number(c);
    return t.join(QStringLiteral(", "));
}

}  // namespace

// Creates all the widgets before connecting the signals that reach LimpaTela, because that method
// touches every grid, total and progress widget.
TFrmExportaSIRCRegistro::TFrmExportaSIRCRegistro(QWidget* p_Pai)
    : QWidget(p_Pai)
{
    setObjectName(QStringLiteral("FrmExportaSIRCRegistro"));
    setWindowTitle(QStringLiteral("Exportação de dados para o SIRC"));
    gvo_RegistroCivil = new TSIRC_ZUZADADI(this);
    gvo_RegistroCivil->PASTA = TInfoConexao::PastaSistema;
    // Each slot starts with an empty dataset, so Lista and LimpaTela can dereference it before the
    // first search.
    for (auto& l : gvo_RegistroCivil->Candidatos)
        l = std::make_unique<TDataSetMemoria>();

    auto* faixa = new QFrame(this);
    faixa->setObjectName(QStringLiteral("JvGHPnlTitulo"));
    faixa->setStyleSheet(QStringLiteral("#JvGHPnlTitulo { background-color: #1F4E79; }"));
    auto* titulo = new QLabel(QStringLiteral("EXPORTAÇÃO DE DADOS PARA O SIRC - REGISTRO CIVIL"), faixa);
    titulo->setObjectName(QStringLiteral("LblTitulo"));
    titulo->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 12pt;"));
    auto* layoutFaixa = new QHBoxLayout(faixa);
    layoutFaixa->addWidget(titulo);
    layoutFaixa->addStretch(1);

    // Period, kind and operation.
    auto* lblInicio = new QLabel(QStringLiteral(" Período de REGISTRO   *"), this);
    QZ_DateEdit_Inicio = new TQZ_DateEdit(this);
    QZ_DateEdit_Inicio->setObjectName(QStringLiteral("QZ_DateEdit_Inicio"));
    QZ_DateEdit_Inicio->setToolTip(DICA_DATA);
    auto* lblFinal = new QLabel(QStringLiteral("  a"), this);
    QZ_DateEdit_Final = new TQZ_DateEdit(this);
    QZ_DateEdit_Final->setObjectName(QStringLiteral("QZ_DateEdit_Final"));
    QZ_DateEdit_Final->setToolTip(DICA_DATA);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(lblInicio);
    periodo->addWidget(QZ_DateEdit_Inicio);
    periodo->addWidget(lblFinal);
    periodo->addWidget(QZ_DateEdit_Final);
    periodo->addStretch(1);

    // Builds a titled row of radio buttons whose ids are their positions; those ids are later read
    // as the kind (0 to 2) and the operation (0 inclusion, 1 alteration). The button group goes
    // into the member passed by reference.
    const auto grupo = [this](const char* p_Nome, const QString& p_Titulo, const QStringList& p_Itens,
                              QButtonGroup*& p_Botoes) {
        auto* caixa = new QGroupBox(p_Titulo, this);
        caixa->setObjectName(QString::fromLatin1(p_Nome));
        p_Botoes = new QButtonGroup(caixa);
        auto* l = new QHBoxLayout(caixa);
        for (int i = 0; i < p_Itens.size(); ++i) {
            auto* b = new QRadioButton(p_Itens[i], caixa);
            b->setObjectName(QString::fromLatin1(p_Nome) + QStringLiteral("_%1").arg(i));
            p_Botoes->addButton(b, i);
            l->addWidget(b);
        }
        // Needs at least one item. It runs before the toggle signals are connected, so this first
        // choice triggers no handler.
        p_Botoes->button(0)->setChecked(true);
        return caixa;
    };
    RdGrpTipoRegistro = grupo("RdGrpTipoRegistro", QStringLiteral("Tipo de registro"),
                              {QStringLiteral("Nascimento"), QStringLiteral("Casamento"), QStringLiteral("Óbito")},
                              m_Tipos);
    RdGrpOperacao =
        grupo("RdGrpOperacao", QStringLiteral("Operação"), {QStringLiteral("Inclusão"), QStringLiteral("Alteração")},
              m_Operacoes);

    cxButtonProcessar = new QPushButton(QStringLiteral(" Processar"), this);
    cxButtonProcessar->setObjectName(QStringLiteral("cxButtonProcessar"));
    BtBtnExportaXML_SIRC = new QPushButton(QStringLiteral("Enviar Arquivo SIRC   (XML)"), this);
    BtBtnExportaXML_SIRC->setObjectName(QStringLiteral("BtBtnExportaXML_SIRC"));
    // Stays disabled until cxButtonProcessarClick finishes loading, and LimpaTela disables it
    // again.
    BtBtnExportaXML_SIRC->setEnabled(false);
    LblVersaoLayoutXML = new QLabel(this);
    LblVersaoLayoutXML->setObjectName(QStringLiteral("LblVersaoLayoutXML"));
    auto* cancelados = new QLabel(QStringLiteral("Registros Cancelados não serão enviados"), this);
    cancelados->setObjectName(QStringLiteral("LblCancelados"));
    cancelados->setToolTip(QStringLiteral("Os registros cancelados devem ser informados diretamente no site do SIRC."));
    cancelados->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
    LblSiteSIRC = new QLabel(this);
    LblSiteSIRC->setObjectName(QStringLiteral("LblSiteSIRC"));
    LblSiteSIRC->setToolTip(QStringLiteral("Site do SIRC"));
    LblSiteSIRC->setCursor(Qt::PointingHandCursor);
    LblSiteSIRC->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    // A plain QLabel has no clicked signal, so eventFilter supplies the link's click and hover
    // behaviour.
    LblSiteSIRC->installEventFilter(this);

    auto* escolhas = new QHBoxLayout;
    escolhas->addWidget(RdGrpTipoRegistro);
    escolhas->addWidget(RdGrpOperacao);
    auto* botoes = new QVBoxLayout;
    botoes->addWidget(cxButtonProcessar);
    botoes->addWidget(BtBtnExportaXML_SIRC);
    escolhas->addLayout(botoes);
    auto* avisos = new QVBoxLayout;
    avisos->addWidget(LblVersaoLayoutXML);
    avisos->addWidget(cancelados);
    avisos->addWidget(LblSiteSIRC);
    escolhas->addStretch(1);
    escolhas->addLayout(avisos);

    PnlProgresso = new QWidget(this);
    PnlProgresso->setObjectName(QStringLiteral("PnlProgresso"));
    LblProgresso = new QLabel(QStringLiteral("Gerando arquivo XML"), PnlProgresso);
    LblProgresso->setObjectName(QStringLiteral("LblProgresso"));
    PgrBrProgresso = new QProgressBar(PnlProgresso);
    PgrBrProgresso->setObjectName(QStringLiteral("PgrBrProgresso"));
    auto* layoutProgresso = new QHBoxLayout(PnlProgresso);
    layoutProgresso->addWidget(LblProgresso);
    layoutProgresso->addWidget(PgrBrProgresso, 1);
    PnlProgresso->hide();

    PgCntrlPrincipal = new QTabWidget(this);
    PgCntrlPrincipal->setObjectName(QStringLiteral("PgCntrlPrincipal"));
    for (int i = 0; i < 6; ++i) {
        const QString nome = QString::fromLatin1(ABAS[i].nome);
        // Created without a parent; addTab at the end of the loop takes ownership.
        auto* pagina = new QWidget;
        pagina->setObjectName(QStringLiteral("TbSht") + nome);
        auto* grade = new QTableView(pagina);
        grade->setObjectName(QStringLiteral("DBGrid") + nome);
        grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grade->setSelectionBehavior(QAbstractItemView::SelectRows);
        grade->setSelectionMode(QAbstractItemView::SingleSelection);
        grade->horizontalHeader()->setSectionsMovable(false);
        // Lets eventFilter receive the space key before the table handles it.
        grade->installEventFilter(this);
        Grades[size_t(i)] = grade;
        // Only a click in the ENVIAR column changes a mark; elsewhere it just selects the row. The
        // model is looked up at click time because LimpaTela deletes it and the next load builds
        // another.
        connect(grade, &QTableView::clicked, this, [this, i](const QModelIndex& p_Indice) {
            TModeloGrid* modelo = ModeloGridDe(*Grades[size_t(i)]);
            if (modelo &&
                modelo->NomeCampoDaColuna(p_Indice.column()).compare(QStringLiteral("ENVIAR"), Qt::CaseInsensitive) == 0)
                InverteMarca(i);
        });
        auto* marcar = new QPushButton(QString::fromUtf8(ABAS[i].marcar), pagina);
        marcar->setObjectName(QStringLiteral("BtnMarcar") + nome);
        auto* desmarcar = new QPushButton(QStringLiteral(" Desmarcar Todos"), pagina);
        desmarcar->setObjectName(QStringLiteral("BtnDesmarcar") + nome);
        // The transcription tabs have an empty text here and get no tooltip.
        if (*ABAS[i].dica) {
            marcar->setToolTip(QStringLiteral("Marcar todos os Registros de ") + QString::fromUtf8(ABAS[i].dica));
            desmarcar->setToolTip(QStringLiteral("Desmarcar todos os Registros de ") + QString::fromUtf8(ABAS[i].dica));
        }
        BotoesMarcar[size_t(i)] = marcar;
        BotoesDesmarcar[size_t(i)] = desmarcar;
        connect(marcar, &QPushButton::clicked, this, [this, i] { MarcaTodos(i, SIM); });
        connect(desmarcar, &QPushButton::clicked, this, [this, i] { MarcaTodos(i, NAO); });
        auto* total = new QLineEdit(pagina);
        total->setObjectName(QStringLiteral("QZ_ValidadorNum_To") + nome);
        total->setReadOnly(true);
        total->setAlignment(Qt::AlignRight);
        total->setMaximumWidth(90);
        Totais[size_t(i)] = total;
        auto* rodape = new QHBoxLayout;
        rodape->addWidget(marcar);
        rodape->addWidget(desmarcar);
        rodape->addStretch(1);
        rodape->addWidget(new QLabel(QString::fromUtf8(ABAS[i].total), pagina));
        rodape->addWidget(total);
        auto* layoutPagina = new QVBoxLayout(pagina);
        layoutPagina->addWidget(grade, 1);
        layoutPagina->addLayout(rodape);
        PgCntrlPrincipal->addTab(pagina, QString::fromUtf8(ABAS[i].aba));
    }

    // More than a display: the sending checks and InverteMarca read the overall total back from
    // this field's text.
    QZ_ValidadorNum_ToRegExport = new QLineEdit(this);
    QZ_ValidadorNum_ToRegExport->setObjectName(QStringLiteral("QZ_ValidadorNum_ToRegExport"));
    QZ_ValidadorNum_ToRegExport->setReadOnly(true);
    QZ_ValidadorNum_ToRegExport->setAlignment(Qt::AlignRight);
    QZ_ValidadorNum_ToRegExport->setMaximumWidth(90);
    auto* linhaTotal = new QHBoxLayout;
    linhaTotal->addWidget(PnlProgresso, 1);
    linhaTotal->addStretch(1);
    linhaTotal->addWidget(new QLabel(QStringLiteral(" Total Geral de Registros selecionados para envio ao SIRC"), this));
    linhaTotal->addWidget(QZ_ValidadorNum_ToRegExport);

    auto* tela = new QVBoxLayout(this);
    tela->addWidget(faixa);
    tela->addLayout(periodo);
    tela->addLayout(escolhas);
    tela->addWidget(PgCntrlPrincipal, 1);
    tela->addLayout(linhaTotal);

    connect(cxButtonProcessar, &QPushButton::clicked, this, &TFrmExportaSIRCRegistro::cxButtonProcessarClick);
    connect(BtBtnExportaXML_SIRC, &QPushButton::clicked, this, &TFrmExportaSIRCRegistro::BtBtnExportaXML_SIRCClick);
    // The signal comes twice per change, once for the button released and once for the one
    // pressed; testing the flag makes the handler run once.
    connect(m_Tipos, &QButtonGroup::idToggled, this, [this](int, bool p_Marcado) {
        if (p_Marcado)
            TipoRegistroMudou();
    });
    // The lists were queried for one operation, so switching it discards them.
    connect(m_Operacoes, &QButtonGroup::idToggled, this, [this](int, bool p_Marcado) {
        if (p_Marcado)
            LimpaTela();
    });
    // Editing a date discards the lists, so the period shown, which also goes into the file name,
    // stays the one they were read with.
    connect(QZ_DateEdit_Inicio, &QLineEdit::textChanged, this, [this] { LimpaTela(); });
    connect(QZ_DateEdit_Final, &QLineEdit::textChanged, this, [this] { LimpaTela(); });
    // Called directly because the first kind was checked before the signal was connected.
    TipoRegistroMudou();
}

// This body runs before members and child objects are destroyed, so the models let go of the lists
// while Candidatos still holds them.
TFrmExportaSIRCRegistro::~TFrmExportaSIRCRegistro()
{
    // The grids leave the lists before they go.
    for (QTableView* g : Grades)
        if (TModeloGrid* m = ModeloGridDe(*g))
            m->DefineDataSet(nullptr);
}

void TFrmExportaSIRCRegistro::Registra()
{
    RegistraClasseFormulario<TFrmExportaSIRCRegistro>(QStringLiteral("TFrmExportaSIRCRegistro"));
}

// The pointer is borrowed from Candidatos and goes stale when CarregaLista puts a new dataset in
// that slot.
TDataSetMemoria* TFrmExportaSIRCRegistro::Lista(int p_Lista) const
{
    return gvo_RegistroCivil->Candidatos[size_t(p_Lista)].get();
}

// checkedId returns -1 when nothing is checked; raising it to 0 keeps the result usable as an
// index.
int TFrmExportaSIRCRegistro::TipoRegistro() const
{
    return qMax(0, m_Tipos->checkedId());
}

// An unknown id is ignored. Choosing another kind raises the toggle signal and so runs
// TipoRegistroMudou; choosing the current one raises nothing.
void TFrmExportaSIRCRegistro::DefineTipoRegistro(int p_Tipo)
{
    if (QAbstractButton* b = m_Tipos->button(p_Tipo))
        b->setChecked(true);
}

// Qt also sends show events when a window comes back from being hidden or minimised, so the flag
// keeps FormShow from resetting the period and lists again.
void TFrmExportaSIRCRegistro::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!m_Mostrado) {
        m_Mostrado = true;
        FormShow();
    }
}

// Serves two kinds of objects: the site label, as a link, and the grids, where space changes the
// mark of the current row.
bool TFrmExportaSIRCRegistro::eventFilter(QObject* p_Objeto, QEvent* p_Evento)
{
    if (p_Objeto == LblSiteSIRC) {
        QFont f = LblSiteSIRC->font();
        switch (p_Evento->type()) {
        case QEvent::MouseButtonRelease:
            // Opens the address shown in the label, which FormShow filled from the configuration,
            // and consumes the event.
            QDesktopServices::openUrl(QUrl(LblSiteSIRC->text()));
            return true;
        case QEvent::Enter:
            f.setBold(true);
            f.setUnderline(true);
            LblSiteSIRC->setFont(f);
            break;
        case QEvent::Leave:
            f.setBold(true);
            f.setUnderline(false);
            LblSiteSIRC->setFont(f);
            break;
        default: break;
        }
    }
    // The type is tested first because the cast to QKeyEvent is valid only for key events. On a
    // grid the key is consumed, so the table does not act on it as well.
    if (p_Evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(p_Evento)->key() == Qt::Key_Space)
        for (int i = 0; i < 6; ++i)
            if (p_Objeto == Grades[size_t(i)]) {
                InverteMarca(i);
                return true;
            }
    return QWidget::eventFilter(p_Objeto, p_Evento);
}

void TFrmExportaSIRCRegistro::FormShow()
{
    // The logged user's CPF is only a starting value; PedeCredenciais lets the clerk replace it.
    gv_CPFUsuarioSIRC = TUsuarioLogado::CPF;
    gv_SenhaUsuarioSIRC.clear();
    LblSiteSIRC->setText(LeConfiguracao(CatalogoConfiguracoes::SIRC_SITE));
    // When births are already chosen this call raises no signal, which is why TipoRegistroMudou
    // follows explicitly.
    DefineTipoRegistro(0);
    TipoRegistroMudou();
    // The server's date is preferred; this computer's date serves only when the server's is empty.
    TDateTime hoje = DataServidor::Valor();
    if (hoje.Vazia())
        hoje = TDateTime::Hoje();
    // The suggested period is worked out from today's date and stays editable.
    QDate inicio, fim;
    PeriodoDecendioAnterior(hoje.Data(), inicio, fim);
    QZ_DateEdit_Inicio->DefineData(TDateTime::DeData(inicio));
    QZ_DateEdit_Final->DefineData(TDateTime::DeData(fim));
    LimpaTela();
    QZ_DateEdit_Inicio->setFocus();
}

void TFrmExportaSIRCRegistro::TipoRegistroMudou()
{
    const int tipo = TipoRegistro();
    // The remainder pairs an entry tab with its transcription tab: kind 1 shows tabs 1 and 4 and
    // hides the others.
    for (int i = 0; i < 6; ++i)
        PgCntrlPrincipal->setTabVisible(i, i % 3 == tipo);
    PgCntrlPrincipal->setCurrentIndex(tipo);
    // Only the text shown to the clerk; nothing in this form passes the version to the generator.
    LblVersaoLayoutXML->setText(tipo == 0 ? QStringLiteral("XML: Versão do layout: 3.1")
                                          : QStringLiteral("XML: Versão do layout: 3.0"));
    LimpaTela();
}

// Returns the form to the state before a search. It is safe to repeat, since grids without a model
// are skipped, and it also runs on each date edit.
void TFrmExportaSIRCRegistro::LimpaTela()
{
    for (size_t i = 0; i < 6; ++i) {
        // The columns go with the grid's model; the next list builds its own.
        if (TModeloGrid* m = ModeloGridDe(*Grades[i])) {
            // The order matters: the model lets go of the dataset, the view lets go of the model,
            // the model is deleted, and only then is the dataset closed.
            m->DefineDataSet(nullptr);
            Grades[i]->setModel(nullptr);
            delete m;
        }
        gvo_RegistroCivil->Candidatos[i]->Fecha();
        Totais[i]->clear();
    }
    QZ_ValidadorNum_ToRegExport->clear();
    gv_TotalExportar = 0;
    BtBtnExportaXML_SIRC->setEnabled(false);
    // Qt shows a moving busy bar when minimum and maximum are both 0, so the maximum ends at 1 and
    // the value at 0, which draws an empty bar.
    PgrBrProgresso->setMaximum(0);
    PgrBrProgresso->setValue(0);
    PgrBrProgresso->setMaximum(1);
    PnlProgresso->hide();
    LblProgresso->setText(QStringLiteral("Gerando arquivo XML"));
}

QString TFrmExportaSIRCRegistro::Formata(int p_Valor)
{
    return MarcasExportacao::Total(p_Valor);
}

// Counterpart of Formata: the counts pass through the fields' text, so the written format must
// remain readable here.
int TFrmExportaSIRCRegistro::LeNumero(const QLineEdit* p_Edit)
{
    return MarcasExportacao::LeTotal(*p_Edit);
}

void TFrmExportaSIRCRegistro::cxButtonProcessarClick()
{
    // Runs before the date checks, so a refused search does not leave the previous result on
    // screen.
    LimpaTela();
    if (QZ_DateEdit_Inicio->Data().Vazia()) {
        ExibeMensagem(0, QStringLiteral("Informe a data Inicial."), MSG_INFORMACAO + MSG_OK);
        QZ_DateEdit_Inicio->setFocus();
        return;
    }
    if (QZ_DateEdit_Final->Data().Vazia()) {
        ExibeMensagem(0, QStringLiteral("Informe a data Final."), MSG_INFORMACAO + MSG_OK);
        QZ_DateEdit_Final->setFocus();
        return;
    }
    BtBtnExportaXML_SIRC->setEnabled(false);
    // Override cursors stack, so each exit path must restore once. On an exception the cursor is
    // restored, the error goes on and the send button stays disabled.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        CarregaListas();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    // Enabled even if nothing was found; BtBtnExportaXML_SIRCClick makes the check on the number
    // selected.
    BtBtnExportaXML_SIRC->setEnabled(true);
}

// Loads the entry list and the transcription list of the chosen kind, adding both counts to
// gv_TotalExportar, which is why that starts at zero here.
void TFrmExportaSIRCRegistro::CarregaListas()
{
    std::unique_ptr<TfrmProcessando> progresso(MostraProcessando(nullptr, QStringLiteral("Processando")));
    gv_TotalExportar = 0;
    // Sent as the query's third parameter: "A" for alteration and "I" for inclusion.
    const QString operacao = m_Operacoes->checkedId() == 1 ? QStringLiteral("A") : QStringLiteral("I");
    const QDate inicio = QZ_DateEdit_Inicio->Data().Data();
    const QDate fim = QZ_DateEdit_Final->Data().Data();
    const int tipo = TipoRegistro();
    // For marriages this visits lists 1 and 4; the other four stay closed as LimpaTela left them.
    for (const int lista : {tipo, tipo + 3}) {
        if (progresso)
            progresso->DefineMensagem(QString::fromUtf8(ABAS[lista].progresso));
        CarregaLista(lista, inicio, fim, operacao);
    }
    // Releases the progress window before a message can wait for the clerk.
    progresso.reset();
    if (Lista(tipo)->Vazio() && Lista(tipo + 3)->Vazio())
        ExibeMensagem(0, QStringLiteral("Processamento concluido.\r\nNenhum registro localizado com estes parâmetros."),
                      MSG_INFORMACAO + MSG_OK);
    QZ_DateEdit_Inicio->setFocus();
}

// Runs the list's query, replaces the dataset in its slot, rebuilds the grid and adds the count to
// the totals. A missing client or a failed read throws, so a failure is not shown as an empty
// list.
void TFrmExportaSIRCRegistro::CarregaLista(int p_Lista, const QDate& p_Inicio, const QDate& p_Fim,
                                           const QString& p_Operacao)
{
    TDMClient* cliente = DMClient();
    if (!cliente)
        throw std::logic_error("módulo cliente não instalado");
    // The parameters are positional: start, end, operation.
    std::unique_ptr<TDataSetMemoria> lista = cliente->GetClientDataSetComParametros(
        ProcedimentosSIRC::Consulta(ProcedimentosSIRC::LISTAS[size_t(p_Lista)]), {p_Inicio, p_Fim, p_Operacao});
    if (!lista)
        throw std::runtime_error("não foi possível ler a lista " + std::string(ABAS[p_Lista].progresso));
    QTableView& grade = *Grades[size_t(p_Lista)];
    if (TModeloGrid* antigo = ModeloGridDe(grade))
        antigo->DefineDataSet(nullptr);
    // The assignment destroys the previous dataset, so the old model had to be detached just
    // above.
    gvo_RegistroCivil->Candidatos[size_t(p_Lista)] = std::move(lista);
    TDataSetMemoria& ds = *Lista(p_Lista);
    // Lives until the end of this method and is used just for building the columns.
    const std::unique_ptr<TModel> classe = ClasseResultado(p_Lista);
    MontaColunasGrid(classe.get(), ds, grade, false, QString());
    if (TModeloGrid* modelo = ModeloGridDe(grade)) {
        TDataSetMemoria* dados = &ds;
        // The column index is found once and captured, which avoids a search by name for each row.
        // The filter reads through ValorEm by row number, so it does not depend on the current
        // record. It holds a raw pointer and must not outlive the dataset.
        const int ordem = ds.CampoPorNome(QStringLiteral("ORDEM_REG_AV")).Indice();
        // Only the record rows are shown; their annotations go with them.
        modelo->DefineFiltroLinhas([dados, ordem](int p_Linha) { return dados->ValorEm(p_Linha, ordem).toInt() == 0; });
    }
    MarcasExportacao::DestacaDesmarcadas(ds, grade);
    // The totals start from the record rows just loaded, before the clerk changes any mark.
    const int n = LinhasRegistro(p_Lista);
    Totais[size_t(p_Lista)]->setText(Formata(n));
    gv_TotalExportar += n;
    QZ_ValidadorNum_ToRegExport->setText(Formata(gv_TotalExportar));
    ds.Primeiro();
}

// Annotation rows are not counted: an entry with three annotations adds 1, not 4.
int TFrmExportaSIRCRegistro::LinhasRegistro(int p_Lista) const
{
    return MarcasExportacao::ContaLinhas(*Lista(p_Lista), EhLinhaRegistro);
}

void TFrmExportaSIRCRegistro::MarcaTodos(int p_Lista, const QString& p_Valor)
{
    TDataSetMemoria& ds = *Lista(p_Lista);
    if (!ds.Ativo() || ds.Vazio())
        return;
    // The result is added to the overall total, so it has to be the net change: with 10 records
    // and 7 marked, marking all adds 3 and unmarking all adds -7. Adding a plain count would
    // disturb the share of the other list.
    gv_TotalExportar += MarcasExportacao::MarcaTodas(ds, *Grades[size_t(p_Lista)], p_Valor, EhLinhaRegistro);
    Totais[size_t(p_Lista)]->setText(p_Valor == SIM ? Formata(LinhasRegistro(p_Lista)) : QStringLiteral("0"));
    QZ_ValidadorNum_ToRegExport->setText(Formata(gv_TotalExportar));
}

// Changes the mark of the current row and corrects both totals by the signed result, without
// counting the list again. Zero means that nothing changed and leaves the fields alone.
void TFrmExportaSIRCRegistro::InverteMarca(int p_Lista)
{
    const int contagem = LeNumero(Totais[size_t(p_Lista)]);
    const int total = LeNumero(QZ_ValidadorNum_ToRegExport);
    const int mudanca = MarcasExportacao::InverteAtual(*Lista(p_Lista), *Grades[size_t(p_Lista)], EhLinhaRegistro);
    if (mudanca == 0)
        return;
    // Writes the grouped Brazilian form, so 1234 appears as 1.234; LeNumero must read it back on
    // the next change.
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    Totais[size_t(p_Lista)]->setText(br.toString(contagem + mudanca));
    gv_TotalExportar = total + mudanca;
    QZ_ValidadorNum_ToRegExport->setText(br.toString(gv_TotalExportar));
}

// Returns false only when the dialog was not confirmed. The accepted pair stays in the two gv_
// members, from which Envia takes it.
bool TFrmExportaSIRCRegistro::PedeCredenciais()
{
    // In this mode a previous pass replaced the CPF with the validation user's, so the logged
    // user's is put back before the dialog shows it.
    if (TCartorio::Homologacao)
        gv_CPFUsuarioSIRC = TUsuarioLogado::CPF;
    TFrmUsuarioSenhaSIRC dialogo(this);
    dialogo.QZ_ValidadorDoc_CPF->DefineTexto(gv_CPFUsuarioSIRC);
    dialogo.QZ_TextEdit_Senha->setText(gv_SenhaUsuarioSIRC);
    ExibeModal(dialogo);
    if (!dialogo.gv_Confirmou)
        return false;
    const QString cpf = Digitos(dialogo.QZ_ValidadorDoc_CPF->Texto());
    const QString senha = dialogo.QZ_TextEdit_Senha->text();
    // Both fields must be filled for either to be taken, which keeps a new CPF from being paired
    // with an older password.
    if (!cpf.isEmpty() && !senha.isEmpty()) {
        gv_CPFUsuarioSIRC = cpf;
        gv_SenhaUsuarioSIRC = senha;
    }
    QString cpfTeste, senhaTeste;
    // The swap below happens in homologation mode whatever was typed, and otherwise only when both
    // CPF and password equal the test pair.
    ParTeste(cpfTeste, senhaTeste);
    if (TCartorio::Homologacao || (gv_CPFUsuarioSIRC == cpfTeste && gv_SenhaUsuarioSIRC == senhaTeste)) {
        // The test credentials are the validation's.
        const TConfiguracaoSirc c = TConfiguracaoSirc::Carrega();
        gv_CPFUsuarioSIRC = c.usuarioValidacao;
        gv_SenhaUsuarioSIRC = c.senhaValidacao;
    }
    return true;
}

// Goes through the checks that need no typing before asking for credentials. Refusals and a
// cancelled dialog return with the lists and marks intact, so the clerk can correct and try again.
void TFrmExportaSIRCRegistro::BtBtnExportaXML_SIRCClick()
{
    if (LeNumero(QZ_ValidadorNum_ToRegExport) <= 0) {
        ExibeMensagem(0, QStringLiteral("Nenhum registros selecionado para envio ao SIRC."), MSG_INFORMACAO + MSG_OK);
        QZ_DateEdit_Inicio->setFocus();
        return;
    }
    // The message carries its own copy of the number, so a change to LIMITE_REGISTROS needs the
    // text changed too.
    if (LeNumero(QZ_ValidadorNum_ToRegExport) > LIMITE_REGISTROS) {
        ExibeMensagem(0, QStringLiteral("O número máximo permitido de registros a ser exportado é de 255"),
                      MSG_INFORMACAO + MSG_OK);
        QZ_DateEdit_Inicio->setFocus();
        return;
    }
    // An empty text means that nothing is pending; otherwise the text is itself the message to
    // show.
    const QString pendente = TSIRC_ZUZADADI::ConfiguracaoPendente();
    if (!pendente.isEmpty()) {
        ExibeMensagem(0, pendente, MSG_ERRO);
        QZ_DateEdit_Inicio->setFocus();
        return;
    }
    if (!PedeCredenciais())
        return;
    try {
        Envia();
    } catch (...) {
        // The same clean-up as after a normal return. By now the lock object local to Envia is
        // gone, so its callback can no longer reach the progress window released here.
        gv_SenhaUsuarioSIRC.clear();
        m_Processamento.reset();
        LimpaTela();
        QZ_DateEdit_Inicio->setFocus();
        throw;
    }
    // The password typed is not kept for the next sending; the CPF is.
    gv_SenhaUsuarioSIRC.clear();
    m_Processamento.reset();
    // Runs after failed attempts too, so a new attempt starts from freshly loaded lists.
    LimpaTela();
    QZ_DateEdit_Inicio->setFocus();
}

// Carries out one sending. The lock object lives until this method ends, so the selection, the
// transmission and the stamping all happen in its lifetime. The early returns all come before
// MarcaEnviadosSIRC, which leaves the records unstamped.
void TFrmExportaSIRCRegistro::Envia()
{
    const int tipo = TipoRegistro();
    TFrmProcessandoTarefas* processamento = nullptr;
    // The callback exists before m_Processamento is created, hence the null test. Once Enviando is
    // true the call is left to finish, and the loss is dealt with further down through
    // trava.Perdida().
    TTravaSIRC trava([this] {
        // Another computer holds the lock now: a call still validating is
        // given up, so nothing is sent.
        if (m_Processamento && !m_Processamento->Enviando())
            m_Processamento->Cancelamento()->Cancela();
    });
    if (!trava.Toma()) {
        ExibeMensagem(0, QStringLiteral("Outro computador está enviando arquivos ao SIRC.\r\n"
                                        "Aguarde o fim daquele envio e tente novamente."),
                      MSG_INFORMACAO + MSG_OK);
        return;
    }

    // Under the lock: what another computer sent since the list was loaded stays out.
    QStringList jaEnviados;
    const std::vector<TEnviado> selecionados = Seleciona(jaEnviados);
    if (!jaEnviados.isEmpty())
        ExibeMensagem(0, QStringLiteral("Registros já enviados ao SIRC por outro computador depois que a lista foi "
                                        "carregada, que ficam fora deste arquivo:\r\n") +
                             jaEnviados.join(QStringLiteral("\r\n")),
                      MSG_AVISO);
    if (selecionados.empty()) {
        ExibeMensagem(0, QStringLiteral("Nenhum registros selecionado para envio ao SIRC."), MSG_INFORMACAO + MSG_OK);
        return;
    }

    gv_TotalExportar = 0;
    // Comes before Constroi adds records; the folder, operation and credentials are assigned after
    // it.
    gvo_RegistroCivil->InicializaSIRC();
    gvo_RegistroCivil->PASTA = TInfoConexao::PastaSistema;
    // The maximum counts the selected records but only included ones advance the bar: with 10
    // selected and 2 refused it stops at 8.
    PgrBrProgresso->setMaximum(int(selecionados.size()));
    PgrBrProgresso->setValue(0);
    LblProgresso->setText(QStringLiteral("Gerando arquivo XML"));
    PnlProgresso->show();
    // Kept in a member because the lock callback and Constroi both reach it; the local pointer is
    // a shortcut that stays valid throughout this method.
    m_Processamento = std::make_unique<TFrmProcessandoTarefas>(this);
    processamento = m_Processamento.get();

    const bool alteracao = m_Operacoes->checkedId() == 1;
    gvo_RegistroCivil->OPERACAO = alteracao ? TTipoOperacao::toSIRC_Alteracao : TTipoOperacao::toSIRC_Inclusao;
    static const char* const NOMES[3] = {"Nascimento", "Casamento", "Óbito"};
    static const char* const ARQUIVOS[3] = {"_NASCIMENTO_", "_CASAMENTO_", "_OBITO_"};
    processamento->JvCptnPnl->setText(QStringLiteral("Processando Registro de ") + QString::fromUtf8(NOMES[tipo]));
    processamento->show();
    // An inclusion of births gives SIRC_INC_NASCIMENTO_, the start, _A_, the end and .xml. The
    // slashes of the dates are replaced because they would act as folder separators. The SIRC
    // prefix is what the mask in MoveArquivosSIRCProcessados looks for.
    const QString nome = QStringLiteral("SIRC_") + (alteracao ? QStringLiteral("ALT") : QStringLiteral("INC")) +
                         QString::fromLatin1(ARQUIVOS[tipo]) + QZ_DateEdit_Inicio->Texto().replace('/', '_') +
                         QStringLiteral("_A_") + QZ_DateEdit_Final->Texto().replace('/', '_') + QStringLiteral(".xml");
    // Files left in the outgoing folder by an earlier run are moved away before the new one is
    // generated.
    MoveArquivosSIRCProcessados();

    std::vector<TEnviado> construidos;
    QStringList recusas;
    // From here on construidos is what counts: refused records are reported and stay out of the
    // stamping, so they remain candidates.
    Constroi(selecionados, construidos, recusas);
    if (!recusas.isEmpty())
        ExibeMensagem(0, QStringLiteral("Registros que não foram incluídos no arquivo e não serão marcados como "
                                        "enviados:\r\n") +
                             recusas.join(QStringLiteral("\r\n")),
                      MSG_AVISO);
    if (construidos.empty()) {
        ExibeMensagem(0, QStringLiteral("Não foi possível transmitir o arquivo para o SIRC."), MSG_ERRO);
        return;
    }

    gvo_RegistroCivil->USUARIO_SIRC = gv_CPFUsuarioSIRC;
    gvo_RegistroCivil->SENHA_SIRC = gv_SenhaUsuarioSIRC;
    const QString cns = TInfoEmpresa::CodServentia;
    bool ok = false;
    QString erro;
    // ESIRC is turned into text instead of leaving the method, so the password is still cleared
    // and the outcome and the lock are still examined.
    try {
        switch (tipo) {
        case 0:
            ok = gvo_RegistroCivil->GeraArquivoSIRC_Nascimento_XML(nome, cns, TCartorio::Homologacao, *processamento);
            break;
        case 1:
            ok = gvo_RegistroCivil->GeraArquivoSIRC_Casamento_XML(nome, cns, TCartorio::Homologacao, *processamento);
            break;
        default:
            ok = gvo_RegistroCivil->GeraArquivoSIRC_Obito_XML(nome, cns, TCartorio::Homologacao, *processamento);
            break;
        }
    } catch (const ESIRC& e) {
        erro = e.Mensagem();
    }
    gvo_RegistroCivil->SENHA_SIRC.clear();
    // The boolean result does not tell a validated file from a sent one, so the outcome is read
    // separately.
    const TDesfechoSIRC desfecho = gvo_RegistroCivil->Desfecho();
    // Tested before the general errors because a lost lock cancels the call and would otherwise
    // appear as a plain failure. Saying that nothing was sent requires both conditions: the
    // outcome is not Enviado and the sending phase had not begun.
    if (trava.Perdida() && desfecho != TDesfechoSIRC::Enviado && !processamento->Enviando()) {
        ExibeMensagem(0, QStringLiteral("O controle de envio ao SIRC passou a outro computador durante a "
                                        "validação.\r\nNada foi enviado; tente novamente."),
                      MSG_ERRO);
        return;
    }
    if (!erro.isEmpty()) {
        ExibeMensagem(0, erro + QStringLiteral("\r\n\r\nNão foi possível transmitir o arquivo para o SIRC."), MSG_ERRO);
        return;
    }
    if (!ok) {
        ExibeMensagem(0, QStringLiteral("Não foi possível transmitir o arquivo para o SIRC."), MSG_ERRO);
        return;
    }
    // The call succeeded but nothing was transmitted, so this returns before the stamping.
    if (desfecho == TDesfechoSIRC::Validado) {
        ExibeMensagem(0, QStringLiteral("Arquivo validado pelo SIRC.\r\nModo de homologação: o arquivo não foi enviado, "
                                        "e os registros não foram marcados como enviados."),
                      MSG_INFORMACAO + MSG_OK);
        return;
    }
    ExibeMensagem(0, QStringLiteral("Arquivo transmitido com sucesso."), MSG_INFORMACAO + MSG_OK);
    // The stamping goes ahead despite the lost lock, because the file has already been
    // transmitted.
    if (trava.Perdida())
        ExibeMensagem(0, QStringLiteral("O controle de envio ao SIRC passou a outro computador durante o envio.\r\n"
                                        "O arquivo foi enviado e os registros serão marcados como enviados; "
                                        "confira se outro computador não enviou os mesmos registros."),
                      MSG_AVISO);
    // Receives the records actually built, each with the annotations noted at selection.
    MarcaEnviadosSIRC(construidos);
    MoveArquivosSIRCProcessados();
}

// Collects the marked entries of both lists with their annotation numbers, and puts the names of
// those already stamped in p_JaEnviados. It relies on annotation rows coming right after their
// entry's row.
std::vector<TFrmExportaSIRCRegistro::TEnviado> TFrmExportaSIRCRegistro::Seleciona(QStringList& p_JaEnviados)
{
    std::vector<TEnviado> r;
    TDMClient* cliente = DMClient();
    const int tipo = TipoRegistro();
    for (const int lista : {tipo, tipo + 3}) {
        TDataSetMemoria& ds = *Lista(lista);
        if (!ds.Ativo())
            continue;
        const char* chave = ProcedimentosSIRC::LISTAS[size_t(lista)].chave;
        const TTabelasLista t = TabelasLista(lista);
        // Fully stamped now: the entry and every annotation of it.
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 R WHERE R.%2 = ? AND R.ENVIADO_SIRC IS NOT NULL "
                                           "AND R.ALTERADO_SIRC = 'S' AND NOT EXISTS (SELECT 1 FROM %3 A WHERE "
                                           "A.%2 = R.%2 AND (A.ENVIADO_SIRC IS NULL OR "
                                           "COALESCE(A.ALTERADO_SIRC, 'N') <> 'S'))")
                                .arg(QString::fromLatin1(t.tabela), QString::fromLatin1(t.chave),
                                     QString::fromLatin1(t.averbacoes));
        // Points into the vector r, whose growth may move its elements. It is cleared at each
        // record row before push_back and set again afterwards, so an old address is never used.
        TEnviado* atual = nullptr;
        for (ds.Primeiro(); !ds.Fim(); ds.Proximo()) {
            const int c = ColunaInteiroSIRC(ds, chave);
            if (!EhLinhaRegistro(ds)) {
                // Annotations join only the entry selected just before them and with the same key.
                // Those of an unmarked or already sent entry are dropped, since atual is null
                // then.
                if (atual && atual->chave == c)
                    atual->averbacoes.push_back(ColunaInteiroSIRC(ds, "NUMAVERBACAO"));
                continue;
            }
            atual = nullptr;
            // Only rows marked to send whose operation type is REG go on.
            if (ColunaTextoSIRC(ds, "ENVIAR") != SIM || ColunaTextoSIRC(ds, "TIPOOPERACAO") != QLatin1String("REG"))
                continue;
            std::unique_ptr<TDataSetMemoria> estado =
                cliente ? cliente->GetClientDataSetComParametros(sql, {c}) : nullptr;
            if (estado && !estado->Vazio() && estado->Campo(0).ComoInteiro() > 0) {
                p_JaEnviados << NomeDaLinha(lista, ds);
                continue;
            }
            // The annotation list starts empty and is filled by the rows that follow.
            r.push_back({lista, c, NomeDaLinha(lista, ds), {}});
            atual = &r.back();
        }
        ds.Primeiro();
    }
    return r;
}

// Gives the stored registration number or composes one from the date, locality, book, page and
// term. Without a stored number or a registration date it returns an empty string.
QString TFrmExportaSIRCRegistro::MatriculaDaLinha(int p_Lista, const TDataSetMemoria& p_DataSet) const
{
    const QString guardada = ColunaTextoSIRC(p_DataSet, "MATRICULA").trimmed();
    if (!guardada.isEmpty())
        return guardada;
    const bool transcricao = p_Lista >= 3;
    const TDateTime data =
        ColunaDataSIRC(p_DataSet, ProcedimentosSIRC::LISTAS[size_t(p_Lista)].dataRegistro);
    if (data.Vazia())
        return QString();
    const bool obito = p_Lista % 3 == 2;
    TEspecieRegistro especie;
    int localidade = 1;
    if (transcricao) {
        // The three transcription kinds share the birth species with the book digit changed to 7,
        // and keep locality 1.
        especie = TNascimentoCTR::Especie();
        especie.DigitoLivro = 7;  // Livro E
    } else if (p_Lista == 0) {
        especie = TNascimentoCTR::Especie();
        localidade = ColunaInteiroSIRC(p_DataSet, "O_CODLOCALIDADE");
    } else if (p_Lista == 1) {
        especie = TCasamentoCTR::EspecieDoLivro(ColunaTextoSIRC(p_DataSet, "O_LETRALIVRO").trimmed());
        localidade = ColunaInteiroSIRC(p_DataSet, "O_CODLOCALIDADE");
    } else {
        especie = TObitoCTR::Especie(ColunaTextoSIRC(p_DataSet, "NATIMORTO") == QLatin1String("S") ? QStringLiteral("S")
                                                                                               : QStringLiteral("N"));
        localidade = ColunaInteiroSIRC(p_DataSet, "CODLOCALIDADE");
    }
    // Zero and negative values become 1, so a locality without a usable code still composes a
    // number.
    if (localidade < 1)
        localidade = 1;
    // Death lists name these columns differently, and the test covers both of them: list 5 is a
    // transcription for the species above but uses the death columns here.
    const char* livro = obito ? "LIVROOBITO" : "O_LIVRO";
    const char* folha = obito ? "FOLHAOBITO" : "O_FOLHA";
    const char* termo = obito ? "ORDEMOBITO" : "O_TERMO";
    return RegrasRegistroCivil::MontaMatriculaRegistro(especie, data, localidade, ColunaInteiroSIRC(p_DataSet, livro),
                                                       ColunaInteiroSIRC(p_DataSet, folha),
                                                       ColunaInteiroSIRC(p_DataSet, termo));
}

// Adds the selected entries to the document in gvo_RegistroCivil, walking the lists again because
// the data comes from the current row. Included ones are copied to p_Construidos and reasons for
// refusal go to p_Recusas; the return value is the number included.
int TFrmExportaSIRCRegistro::Constroi(const std::vector<TEnviado>& p_Selecionados, std::vector<TEnviado>& p_Construidos,
                                      QStringList& p_Recusas)
{
    const int tipo = TipoRegistro();
    const QString cns = TInfoEmpresa::CodServentia;
    TFrmProcessandoTarefas* processamento = m_Processamento.get();
    int n = 0;
    for (const int lista : {tipo, tipo + 3}) {
        const bool transcricao = lista >= 3;
        // Progress lines are written for births only, and the matching MarcaUltimaLinha below has
        // the same condition.
        if (tipo == 0)
            processamento->AdicionaLinha(transcricao
                                             ? QStringLiteral("Gerando dados de Transcrição de Nascimento - Livro E")
                                             : QStringLiteral("Gerando dados de Registros de Nascimento"));
        TDataSetMemoria& ds = *Lista(lista);
        const char* chave = ProcedimentosSIRC::LISTAS[size_t(lista)].chave;
        std::vector<TRecusaSIRC> recusas;
        if (ds.Ativo()) {
            for (ds.Primeiro(); !ds.Fim(); ds.Proximo()) {
                if (!EhLinhaRegistro(ds))
                    continue;
                const int c = ColunaInteiroSIRC(ds, chave);
                // The list is compared as well as the key, because entries and transcriptions come
                // from different tables: key 15 may exist in both and mean two different records.
                const auto escolhido = std::find_if(p_Selecionados.begin(), p_Selecionados.end(),
                                                    [&](const TEnviado& e) { return e.lista == lista && e.chave == c; });
                if (escolhido == p_Selecionados.end())
                    continue;
                const QString matricula = MatriculaDaLinha(lista, ds);
                bool incluido = false;
                switch (tipo) {
                case 0:
                    // A null result means that the record was not included; the reasons gathered
                    // in recusas are passed on after the list has been walked.
                    incluido = AdicionaRegistroNASCIMENTO(gvo_RegistroCivil->SIRC_RC_NASCIMENTO(), ds,
                                                          QStringLiteral("1"), cns, matricula, transcricao,
                                                          ValoresNascimentoSIRC(ds, transcricao), recusas) != nullptr;
                    break;
                case 1:
                    incluido = AdicionaRegistroCASAMENTO(gvo_RegistroCivil->SIRC_RC_CASAMENTO(), ds,
                                                         QStringLiteral("1"), cns, matricula, transcricao,
                                                         ValoresCasamentoSIRC(ds, transcricao), recusas) != nullptr;
                    break;
                default:
                    incluido = AdicionaRegistroOBITO(gvo_RegistroCivil->SIRC_RC_OBITO(), ds, QStringLiteral("1"), cns,
                                                     matricula, transcricao, ValoresObitoSIRC(ds, transcricao),
                                                     recusas) != nullptr;
                    break;
                }
                if (incluido) {
                    // Copies the whole selection item, including the annotation numbers that the
                    // stamping needs.
                    p_Construidos.push_back(*escolhido);
                    ++n;
                    PgrBrProgresso->setValue(PgrBrProgresso->value() + 1);
                    // Draws at once, since this loop does not return to the event loop, where a
                    // normal update would be painted.
                    PgrBrProgresso->repaint();
                }
            }
            ds.Primeiro();
        }
        for (const TRecusaSIRC& r : recusas)
            p_Recusas << r.Mensagem;
        if (tipo == 0)
            processamento->MarcaUltimaLinha();
    }
    return n;
}

// Stamps the sent entries and annotations with today's date through a single script, and falls
// back to a written list when the database does not accept it.
void TFrmExportaSIRCRegistro::MarcaEnviadosSIRC(const std::vector<TEnviado>& p_Enviados)
{
    TDateTime hoje = DataServidor::Valor();
    if (hoje.Vazia())
        hoje = TDateTime::Hoje();
    const QString data = QuotedStr(FormataDataSQL(QStringLiteral("/"), hoje));
    QString script;
    for (const TEnviado& e : p_Enviados) {
        const TTabelasLista t = TabelasLista(e.lista);
        // These are the two columns tested by the query in Seleciona, so they must be set together
        // for a record to count as sent.
        const QString marca = QStringLiteral(" SET ENVIADO_SIRC = ") + data + QStringLiteral(", ALTERADO_SIRC = 'S' ");
        // Entry 15 of births with annotations 1 and 3 yields two statements: one on NASCIMENTO
        // where CODNASCIMENTO = 15, and one on AVERBANASC with the same key and NUMAVERBANASC IN
        // (1, 3). Without annotations the second is left out.
        script += QStringLiteral("UPDATE ") + QString::fromLatin1(t.tabela) + marca + QStringLiteral(" WHERE ") +
                  QString::fromLatin1(t.chave) + QStringLiteral(" = ") + QString::number(e.chave) + SeparadorScript();
        // Only the annotations that went in the file: one added since the
        // list was loaded waits for the next sending.
        if (!e.averbacoes.empty())
            script += QStringLiteral("UPDATE ") + QString::fromLatin1(t.averbacoes) + marca + QStringLiteral(" WHERE ") +
                      QString::fromLatin1(t.chave) + QStringLiteral(" = ") + QString::number(e.chave) +
                      QStringLiteral(" AND ") + QString::fromLatin1(t.numero) + QStringLiteral(" IN (") +
                      Chaves(e.averbacoes) + QStringLiteral(")") + SeparadorScript();
    }
    if (script.isEmpty())
        return;
    TDMServer* servidor = DMServer();
    // Stays false without a server, which leads to the same report as a failed script. The second
    // call runs only if the first did not return RESPOSTA_OK.
    bool gravou = false;
    // One more try, which alone shows the server's error.
    if (servidor)
        gravou = servidor->DMS_ExecutaScriptNoBanco(script, {}, false) == TTransacoesBancoDados::RESPOSTA_OK ||
                 servidor->DMS_ExecutaScriptNoBanco(script, false) == TTransacoesBancoDados::RESPOSTA_OK;
    if (gravou) {
        ExibeMensagem(0, QStringLiteral("Controle de envio ao SIRC atualizado com sucesso."), MSG_INFORMACAO + MSG_OK);
        QZ_DateEdit_Inicio->setFocus();
        return;
    }
    // The file has gone out but the stamps are missing, so each record is listed with its name,
    // key column and key, as in "NAME (CODNASCIMENTO 15)", for marking by hand.
    QStringList nomes;
    for (const TEnviado& e : p_Enviados)
        nomes << QStringLiteral("%1 (%2 %3)").arg(e.nome, QString::fromLatin1(TabelasLista(e.lista).chave)).arg(e.chave);
    const QString texto = QStringLiteral("O arquivo foi enviado ao SIRC, mas o controle de envio não pôde ser "
                                         "atualizado.\r\nMarque como enviados, na data de hoje, os registros:\r\n") +
                          nomes.join(QStringLiteral("\r\n"));
    // Logged before the message opens, so the list survives the closing of the dialog.
    GravaLog(QStringLiteral("SIRC: ") + texto, QStringLiteral("S"));
    ExibeMensagem(0, texto, MSG_ERRO);
    QZ_DateEdit_Inicio->setFocus();
}

// Called before generating and after a successful sending. An error is shown to the clerk but does
// not stop the caller.
void TFrmExportaSIRCRegistro::MoveArquivosSIRCProcessados()
{
    const QString erro = MoveArquivosPasta(PastaRegistro() + QStringLiteral("A_TRANSMITIR"), QStringLiteral("SIRC*.XML"),
                                           PastaRegistro() + QStringLiteral("PROCESSADO"));
    if (!erro.isEmpty())
        ExibeMensagem(0, erro, MSG_ERRO);
}
