/*
 * Runs the export form: it loads six lists for a date range, lets the user mark rows, and turns
 * the marked rows into one XML file. One index from 0 to 5 ties together a tab's captions, grid,
 * total, dataset and query, so the same handlers serve the six tabs. Processar clears and reloads
 * the lists and enables the export button only if some list has rows. The export collects the
 * marked rows into a new builder, checks the record limit, moves earlier files away, writes the
 * new one and clears the form.
 */
#include "exports/crc/FrmExportaCRCRegistro.h"

#include "core/base/Datas.h"
#include "core/data/DMClient.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/system/Arquivos.h"
#include "core/system/Mensagem.h"
#include "core/widgets/Processando.h"
#include "core/widgets/RegistroFormularios.h"
#include "exports/MarcasExportacao.h"
#include "exports/crc/CRC_ZuzAdadi.h"
#include "exports/crc/ColetaCRC.h"
#include "exports/crc/ProcedimentosCRC.h"
#include "exports/crc/SP_CRC_REG_CasamentoCTR.h"
#include "exports/crc/SP_CRC_REG_NascimentoCTR.h"
#include "exports/crc/SP_CRC_REG_ObitoCTR.h"
#include "exports/crc/SP_CRC_Transcricao_CasamentoCTR.h"
#include "exports/crc/SP_CRC_Transcricao_NASCCTR.h"
#include "exports/crc/SP_CRC_Transcricao_ObitoCTR.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/empresa/InfoEmpresa.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using MarcasExportacao::NAO;
using MarcasExportacao::SIM;

// Captions and messages are read as UTF-8 because of their accents, while nome goes through
// Latin-1 into the object names, so it must stay plain ASCII.
struct TAba {
    const char* aba;
    const char* nome;        // object names of the tab's widgets
    const char* marcar;
    const char* progresso;
    const char* tipoTotal;
};
// The position is the list index used across the form. It has to agree with ClasseResultado,
// ProcedimentosCRC::LISTAS and the collector order in Coleta; reordering one alone would load a
// list under the wrong tab or read it with the wrong collector.
const TAba ABAS[6] = {
    {"Nascimento", "Nascimento", " Marcar Todos", "Nascimento", "Nascimento"},
    {"Casamento", "Casamento", " Marcar Todos", "Casamento", "Casamento"},
    {"Óbito  ", "Obito", " Selecionar Todos", "Óbito", "Óbito"},
    {"Transc. Nascimento", "TranscNascimento", " Selecionar Todos", "Transcrição de Nascimento",
     "Transcrição de Nascimento"},
    {"Transc. Casamento", "TranscCasamento", " Selecionar Todos", "Transcrição de Casamento",
     "Transcrição de Casamento"},
    {"Transc. Óbito", "TranscObito", " Selecionar Todos", "Transcrição de Óbito", "Transcrição de Óbito"},
};

std::unique_ptr<TModel> ClasseResultado(int p_Lista)
{
    switch (p_Lista) {
    case 0: return std::make_unique<TSP_CRC_REG_NascimentoCTR>();
    case 1: return std::make_unique<TSP_CRC_REG_CasamentoCTR>();
    case 2: return std::make_unique<TSP_CRC_REG_ObitoCTR>();
    case 3: return std::make_unique<TSP_CRC_Transcricao_NASCCTR>();
    case 4: return std::make_unique<TSP_CRC_Transcricao_CasamentoCTR>();
    default: return std::make_unique<TSP_CRC_Transcricao_ObitoCTR>();
    }
}

// Adds no separator of its own, so PastaSistemaLocal has to end in one. The result must name the
// same folder that the builder reaches from PASTA, since old files are moved from here and the new
// one is written there.
QString PastaRegistro()
{
    return TInfoConexao::PastaSistemaLocal() + QStringLiteral("CRC_SIRC/REGISTRO/");
}

}  // namespace

// Builds the widgets in code with fixed object names and leaves dates and data alone: FormShow
// fills the period at first display, and the lists stay empty until Processar.
TFrmExportaCRCRegistro::TFrmExportaCRCRegistro(QWidget* p_Pai)
    : QWidget(p_Pai)
{
    setObjectName(QStringLiteral("FrmExportaCRCRegistro"));
    setWindowTitle(QStringLiteral("Exportar Dados - CRC Registro"));

    auto* faixa = new QFrame(this);
    faixa->setObjectName(QStringLiteral("JvGHPnlTitulo"));
    faixa->setStyleSheet(QStringLiteral("#JvGHPnlTitulo { background-color: #1F4E79; }"));
    auto* titulo = new QLabel(QString::fromUtf8("EXPORTAÇÃO DE DADOS PARA O CRC/SIRC - REGISTRO CIVIL"), faixa);
    titulo->setObjectName(QStringLiteral("LblTitulo"));
    titulo->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 12pt;"));
    auto* layoutFaixa = new QHBoxLayout(faixa);
    layoutFaixa->addWidget(titulo);
    layoutFaixa->addStretch(1);

    auto* periodo = new QHBoxLayout;
    auto* lblInicial = new QLabel(QStringLiteral(" Data Inicial"), this);
    DtEdtInicial = new TQZ_DateEdit(this);
    DtEdtInicial->setObjectName(QStringLiteral("DtEdtInicial"));
    auto* lblFinal = new QLabel(QStringLiteral(" Data Final"), this);
    DtEdtFinal = new TQZ_DateEdit(this);
    DtEdtFinal->setObjectName(QStringLiteral("DtEdtFinal"));
    cxButtonProcessar = new QPushButton(QStringLiteral("Processar"), this);
    cxButtonProcessar->setObjectName(QStringLiteral("cxButtonProcessar"));
    BtBtnExportaXMLCRC_SIRC = new QPushButton(QStringLiteral("Gerar CRC/SIRC(XML)"), this);
    BtBtnExportaXMLCRC_SIRC->setObjectName(QStringLiteral("BtBtnExportaXMLCRC_SIRC"));
    LblVersaoLayoutXML = new QLabel(this);
    LblVersaoLayoutXML->setObjectName(QStringLiteral("LblVersaoLayoutXML"));
    for (QWidget* w : std::initializer_list<QWidget*>{lblInicial, DtEdtInicial, lblFinal, DtEdtFinal,
                                                      cxButtonProcessar, BtBtnExportaXMLCRC_SIRC})
        periodo->addWidget(w);
    periodo->addStretch(1);
    periodo->addWidget(LblVersaoLayoutXML);

    cxPageControl = new QTabWidget(this);
    cxPageControl->setObjectName(QStringLiteral("cxPageControl"));
    for (int i = 0; i < 6; ++i) {
        const QString nome = QString::fromLatin1(ABAS[i].nome);
        auto* pagina = new QWidget;
        pagina->setObjectName(QStringLiteral("cxTabSheet") + nome);
        auto* grade = new QTableView(pagina);
        grade->setObjectName(QStringLiteral("cxGridDBTableView") + nome);
        grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grade->setSelectionBehavior(QAbstractItemView::SelectRows);
        grade->setSelectionMode(QAbstractItemView::SingleSelection);
        grade->horizontalHeader()->setSectionsMovable(false);
        grade->setStyleSheet(QStringLiteral("QTableView:!focus { selection-background-color: blue; "
                                            "selection-color: white; }"));
        grade->installEventFilter(this);
        Grades[size_t(i)] = grade;
        // The index is captured by value, as the loop variable is gone when the click arrives.
        // Only a click in the ENVIAR column, with no mouse button still down, flips the mark;
        // clicks elsewhere just select the row.
        connect(grade, &QTableView::clicked, this, [this, i](const QModelIndex& p_Indice) {
            TModeloGrid* modelo = ModeloGridDe(*Grades[size_t(i)]);
            if (modelo && modelo->NomeCampoDaColuna(p_Indice.column()).compare(QStringLiteral("ENVIAR"),
                                                                              Qt::CaseInsensitive) == 0 &&
                QApplication::mouseButtons() == Qt::NoButton)
                InverteMarcaCRC(i);
        });
        auto* marcar = new QPushButton(QString::fromUtf8(ABAS[i].marcar), pagina);
        marcar->setObjectName(QStringLiteral("cxButtonSelec") + nome);
        auto* desmarcar = new QPushButton(QStringLiteral(" Desmarcar Todos"), pagina);
        desmarcar->setObjectName(QStringLiteral("cxButtonDesmarc") + nome);
        BotoesMarcar[size_t(i)] = marcar;
        BotoesDesmarcar[size_t(i)] = desmarcar;
        connect(marcar, &QPushButton::clicked, this, [this, i] { MarcaTodosCRC(i, SIM); });
        connect(desmarcar, &QPushButton::clicked, this, [this, i] { MarcaTodosCRC(i, NAO); });
        auto* total = new QLineEdit(pagina);
        total->setObjectName(QStringLiteral("QZ_ValidadorNum_To") + nome);
        total->setReadOnly(true);
        total->setAlignment(Qt::AlignRight);
        Totais[size_t(i)] = total;
        auto* lblTotal = new QLabel(QStringLiteral(" Total de Registros de ") + QString::fromUtf8(ABAS[i].tipoTotal) +
                                        QStringLiteral(" selecionados para envio ao CRC/SIRC"),
                                    pagina);
        auto* rodape = new QHBoxLayout;
        rodape->addWidget(marcar);
        rodape->addWidget(desmarcar);
        rodape->addStretch(1);
        rodape->addWidget(lblTotal);
        rodape->addWidget(total);
        auto* layoutPagina = new QVBoxLayout(pagina);
        layoutPagina->addWidget(grade, 1);
        layoutPagina->addLayout(rodape);
        cxPageControl->addTab(pagina, QString::fromUtf8(ABAS[i].aba));
        // An empty dataset from the start, so closing and marking can dereference m_Listas before
        // the first load.
        m_Listas[size_t(i)] = std::make_unique<TDataSetMemoria>();
    }

    QZ_ValidadorNum_ToRegExport = new QLineEdit(this);
    QZ_ValidadorNum_ToRegExport->setObjectName(QStringLiteral("QZ_ValidadorNum_ToRegExport"));
    QZ_ValidadorNum_ToRegExport->setReadOnly(true);
    QZ_ValidadorNum_ToRegExport->setAlignment(Qt::AlignRight);
    auto* linhaTotal = new QHBoxLayout;
    linhaTotal->addStretch(1);
    linhaTotal->addWidget(new QLabel(QStringLiteral(" Total Geral de Registros selecionados para envio ao CRC/SIRC"),
                                     this));
    linhaTotal->addWidget(QZ_ValidadorNum_ToRegExport);

    auto* tela = new QVBoxLayout(this);
    tela->addWidget(faixa);
    tela->addLayout(periodo);
    tela->addWidget(cxPageControl, 1);
    tela->addLayout(linhaTotal);

    connect(cxButtonProcessar, &QPushButton::clicked, this, &TFrmExportaCRCRegistro::cxButtonProcessarClick);
    connect(BtBtnExportaXMLCRC_SIRC, &QPushButton::clicked, this,
            &TFrmExportaCRCRegistro::BtBtnExportaXMLCRC_SIRCClick);
}

TFrmExportaCRCRegistro::~TFrmExportaCRCRegistro()
{
    for (auto& l : m_Listas)
        l->Fecha();
}

void TFrmExportaCRCRegistro::Registra()
{
    RegistraClasseFormulario<TFrmExportaCRCRegistro>(QStringLiteral("TFrmExportaCRCRegistro"));
}

// A form can be shown again after being hidden; the flag keeps a later show from resetting the
// dates the user chose.
void TFrmExportaCRCRegistro::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!m_Mostrado) {
        m_Mostrado = true;
        FormShow();
    }
}

void TFrmExportaCRCRegistro::closeEvent(QCloseEvent* e)
{
    LimpaListasCRC();
    QWidget::closeEvent(e);
}

// Space flips the mark through the grid's list and is consumed, so the table does not react to it
// as well. Other keys and other objects go on to the base class.
bool TFrmExportaCRCRegistro::eventFilter(QObject* p_Objeto, QEvent* p_Evento)
{
    if (p_Evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(p_Evento)->key() == Qt::Key_Space)
        for (int i = 0; i < 6; ++i)
            if (p_Objeto == Grades[size_t(i)]) {
                InverteMarcaCRC(i);
                return true;
            }
    return QWidget::eventFilter(p_Objeto, p_Evento);
}

void TFrmExportaCRCRegistro::FormShow()
{
    cxPageControl->setCurrentIndex(0);
    BtBtnExportaXMLCRC_SIRC->setEnabled(false);
    TDateTime hoje = DataServidor::Valor();
    // Falls back to TDateTime::Hoje when no server date is held, so a period can still be
    // proposed.
    if (hoje.Vazia())
        hoje = TDateTime::Hoje();
    QDate inicio, fim;
    PeriodoDecendioAnterior(hoje.Data(), inicio, fim);
    DtEdtInicial->DefineData(TDateTime::DeData(inicio));
    DtEdtFinal->DefineData(TDateTime::DeData(fim));
    LblVersaoLayoutXML->setText(QStringLiteral("XML: Versão do layout: 2.7"));
    if (DtEdtInicial->isEnabled() && DtEdtInicial->isVisible())
        DtEdtInicial->setFocus();
}

QString TFrmExportaCRCRegistro::Formata(int p_Valor)
{
    return MarcasExportacao::Total(p_Valor);
}

int TFrmExportaCRCRegistro::LeNumero(const QLineEdit* p_Edit)
{
    return MarcasExportacao::LeTotal(*p_Edit);
}

// Closing the lists also stops MarcaTodosCRC, which leaves at once on a closed list. The totals
// are blanked, not set to zero, and the export button goes off because there is nothing left to
// export.
void TFrmExportaCRCRegistro::LimpaListasCRC()
{
    for (size_t i = 0; i < 6; ++i) {
        m_Listas[i]->Fecha();
        Totais[i]->clear();
    }
    QZ_ValidadorNum_ToRegExport->clear();
    BtBtnExportaXMLCRC_SIRC->setEnabled(false);
}

void TFrmExportaCRCRegistro::cxButtonProcessarClick()
{
    // Clears before the dates are checked, so a refused period leaves no rows of an earlier one on
    // screen.
    LimpaListasCRC();
    if (DtEdtInicial->Data().Vazia()) {
        ExibeMensagem(0, QStringLiteral("Informe a data Inicial."), MSG_INFORMACAO + MSG_OK);
        DtEdtInicial->setFocus();
        return;
    }
    if (DtEdtFinal->Data().Vazia()) {
        ExibeMensagem(0, QStringLiteral("Informe a data Final."), MSG_INFORMACAO + MSG_OK);
        DtEdtFinal->setFocus();
        return;
    }
    BtBtnExportaXMLCRC_SIRC->setEnabled(false);
    // Override cursors stack, so this one needs exactly one restore on each way out; the catch
    // does it for a failed load and passes the error on. The export button is still off then, even
    // if some lists had loaded.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    gv_TemInformacao = false;
    try {
        CarregaListasCRC();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    if (gv_TemInformacao)
        BtBtnExportaXMLCRC_SIRC->setEnabled(true);
    else
        ExibeMensagem(0, QString::fromUtf8("Nenhum registro Localizado para\r\ngeração do Arquivo."),
                      MSG_INFORMACAO + MSG_OK);
}

// Loads the lists one after another, replacing each dataset and its grid columns. An error
// part-way leaves the lists already loaded in place and goes to the caller.
void TFrmExportaCRCRegistro::CarregaListasCRC()
{
    // Tested for null before use below; the pointer owns the progress window, which goes when it
    // leaves scope, also on an error.
    std::unique_ptr<TfrmProcessando> progresso(MostraProcessando(nullptr, QStringLiteral("Processando")));
    gv_TemInformacao = false;
    // Zeroed first because AtualizaTotaisCRC adds to it list by list.
    gv_TotalExportar = 0;
    TDMClient* cliente = DMClient();
    if (!cliente)
        throw std::logic_error("módulo cliente não instalado");
    const QDate inicio = DtEdtInicial->Data().Data();
    const QDate fim = DtEdtFinal->Data().Data();
    for (int i = 0; i < 6; ++i) {
        m_Listas[size_t(i)]->Fecha();
        if (progresso)
            progresso->DefineMensagem(QString::fromUtf8(ABAS[i].progresso));
        std::unique_ptr<TDataSetMemoria> lista =
            cliente->GetClientDataSetComParametros(ProcedimentosCRC::Consulta(ProcedimentosCRC::LISTAS[size_t(i)]),
                                                   {inicio, fim});
        if (!lista)
            throw std::runtime_error("não foi possível ler a lista " + std::string(ABAS[i].progresso));
        // The grid leaves the old list before it goes.
        QTableView& grade = *Grades[size_t(i)];
        if (TModeloGrid* antigo = ModeloGridDe(grade))
            antigo->DefineDataSet(lista.get());
        // The move destroys the previous dataset, so a grid model left from an earlier load must
        // already point to the new one.
        m_Listas[size_t(i)] = std::move(lista);
        TDataSetMemoria& ds = *m_Listas[size_t(i)];
        const std::unique_ptr<TModel> classe = ClasseResultado(i);
        MontaColunasGrid(classe.get(), ds, grade, false, QString());
        MarcasExportacao::DestacaDesmarcadas(ds, grade);
        AtualizaTotaisCRC(i);
        ds.Primeiro();
        if (!ds.Vazio())
            gv_TemInformacao = true;
    }
}

// Adds the list's marked rows to the running total, so it must run once per list after the total
// is zeroed; a second call would count them twice. Lists with 3 and 2 marked rows show 3 and 2 on
// their tabs and 5 overall.
void TFrmExportaCRCRegistro::AtualizaTotaisCRC(int p_Lista)
{
    // Only the rows delivered marked count toward the total.
    const int marcadas = MarcasExportacao::ContaMarcadas(*m_Listas[size_t(p_Lista)]);
    Totais[size_t(p_Lista)]->setText(Formata(marcadas));
    gv_TotalExportar += marcadas;
    QZ_ValidadorNum_ToRegExport->setText(Formata(gv_TotalExportar));
}

// MarcaTodas has to return the change in marked rows, negative when unmarking, because the result
// is added to the grand total. With a total of 10 and a list of 4 rows, 1 of them marked, marking
// the rest adds 3 and gives 13.
void TFrmExportaCRCRegistro::MarcaTodosCRC(int p_Lista, const QString& p_Valor)
{
    TDataSetMemoria& ds = *m_Listas[size_t(p_Lista)];
    if (!ds.Ativo() || ds.Vazio())
        return;
    gv_TotalExportar += MarcasExportacao::MarcaTodas(ds, *Grades[size_t(p_Lista)], p_Valor);
    Totais[size_t(p_Lista)]->setText(p_Valor == SIM ? Formata(ds.QuantidadeRegistros()) : QStringLiteral("0"));
    QZ_ValidadorNum_ToRegExport->setText(Formata(gv_TotalExportar));
}

// Works from the figures on screen: it reads both totals back, adds the change InverteAtual
// reports and writes them again. A tab count of 12 and a total of 30 with a change of -1 become 11
// and 29; a change of 0 leaves both as they are.
void TFrmExportaCRCRegistro::InverteMarcaCRC(int p_Lista)
{
    const int contagem = LeNumero(Totais[size_t(p_Lista)]);
    const int total = LeNumero(QZ_ValidadorNum_ToRegExport);
    const int mudanca = MarcasExportacao::InverteAtual(*m_Listas[size_t(p_Lista)], *Grades[size_t(p_Lista)]);
    if (mudanca == 0)
        return;
    const int nova = contagem + mudanca;
    // The Brazilian locale groups thousands with a dot, 1234 as 1.234, and LeNumero has to read
    // that form back on the next flip.
    Totais[size_t(p_Lista)]->setText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(nova));
    gv_TotalExportar = total + mudanca;
    QZ_ValidadorNum_ToRegExport->setText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(gv_TotalExportar));
}

// A failed move is reported but does not stop the export, which goes on to write the new file.
void TFrmExportaCRCRegistro::MoveArquivosProcessados()
{
    const QString erro = MoveArquivosParaProcessado(PastaRegistro() + QStringLiteral("A_TRANSMITIR"),
                                                    QStringLiteral(".xml"));
    if (!erro.isEmpty())
        ExibeMensagem(0, erro, MSG_ERRO);
}

// Fills the builder in tab order and returns the number of rows handed over. The fixed indexes
// pair each list with the collector that knows its columns.
int TFrmExportaCRCRegistro::Coleta(TCRC_ZUZADADI& p_Builder)
{
    const QString cns = TInfoEmpresa::CodServentia;
    int n = ColetaCRC::ColetaNascimentos(*m_Listas[0], Grades[0], p_Builder, cns);
    n += ColetaCRC::ColetaCasamentos(*m_Listas[1], Grades[1], p_Builder, cns);
    n += ColetaCRC::ColetaObitos(*m_Listas[2], Grades[2], p_Builder, cns);
    n += ColetaCRC::ColetaTranscricoesNascimento(*m_Listas[3], Grades[3], p_Builder, cns);
    n += ColetaCRC::ColetaTranscricoesCasamento(*m_Listas[4], Grades[4], p_Builder, cns);
    n += ColetaCRC::ColetaTranscricoesObito(*m_Listas[5], Grades[5], p_Builder, cns);
    return n;
}

void TFrmExportaCRCRegistro::BtBtnExportaXMLCRC_SIRCClick()
{
    gv_TotalExportar = 0;
    // A new builder per click, since the collectors add to its lists and a reused one would still
    // hold the rows of the export before.
    m_Builders.push_back(std::make_unique<TCRC_ZUZADADI>(this));
    TCRC_ZUZADADI& gvo_RegistroCivil = *m_Builders.back();
    gvo_RegistroCivil.PASTA = TInfoConexao::PastaSistema;
    // Slashes in the dates would be taken as folder separators, so 01/05/2024 to 10/05/2024 gives
    // CRC_REGISTRO_01_05_2024_A_10_05_2024.xml. The same period gives the same name again.
    const QString nome = QStringLiteral("CRC_REGISTRO_") + DtEdtInicial->Texto().replace('/', '_') +
                         QStringLiteral("_A_") + DtEdtFinal->Texto().replace('/', '_') + QStringLiteral(".xml");
    // The limit is checked before anything moves: a refused export leaves
    // the file waiting to be sent where it is.
    const int coletados = Coleta(gvo_RegistroCivil);
    // Exactly LIMITE_REGISTROS records still pass. On refusal the lists and their marks stay as
    // they were.
    if (coletados > LIMITE_REGISTROS) {
        ExibeMensagem(0, QString::fromUtf8("O número máximo de registros a ser exportado é de 2.500"),
                      MSG_INFORMACAO + MSG_OK);
        return;
    }
    // Done before the writing, so that the new file is not moved away with the old ones.
    MoveArquivosProcessados();
    const QString transmitir = PastaRegistro() + QStringLiteral("A_TRANSMITIR");
    // A failed write raises EArquivoCRC and skips the clearing below, so the lists and marks are
    // still there afterwards.
    if (gvo_RegistroCivil.GeraArquivoCRC_RegistroCivil_XML(nome, TInfoEmpresa::CodServentia))
        ExibeMensagem(0, QStringLiteral("Arquivo gerado com sucesso.\r\n") + transmitir + QStringLiteral("\r\n") + nome,
                      MSG_INFORMACAO + MSG_OK, QString(), transmitir);
    else
        ExibeMensagem(0, QString::fromUtf8("Não foi possível gerar o arquivo."), MSG_ERRO);
    // Also turns the export button off, so the next file needs a new Processar.
    LimpaListasCRC();
    cxPageControl->setCurrentIndex(0);
}
