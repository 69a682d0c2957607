/*
 * Runs a search the caller describes in the holders and hands back one row. On the first show
 * LeDefinicao turns the holders into SELECT parts, an open meant to match no row gives the grid
 * its columns and the combo its fields, and a queued PrimeiraAtivacao runs the initial filter or
 * procedure. Each search keeps its conditions in members; ComandoLista joins them with the SELECT
 * parts and AbreLista opens the result. A capture sets Tag to 1 and closes with Accepted.
 */
#include "shell/forms/FrmConsulta.h"

#include "core/data/CursorEspera.h"
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/widgets/Janelas.h"
#include "core/system/Mensagem.h"
#include "core/widgets/Processando.h"
#include "core/widgets/RegistroFormularios.h"
#include "core/base/Texto.h"
#include "shell/forms/CondicaoPesquisa.h"
#include "shell/forms/ListasNomeadas.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Blank parts are left out so that an absent clause adds no stray spaces; the others go in
// unchanged. {"SELECT A", "", "FROM T"} gives "SELECT A FROM T".
QString JuntaPartes(const QStringList& p_Partes)
{
    QStringList partes;
    for (const QString& p : p_Partes)
        if (!Apara(p).isEmpty())
            partes << p;
    return partes.join(QLatin1Char(' '));
}

bool CampoTexto(TTipoColuna t)
{
    return t == TTipoColuna::Texto;
}

}  // namespace

void TFrmConsulta::Registra()
{
    RegistraClasseFormulario<TFrmConsulta>(QStringLiteral("TFrmConsulta"));
}

TFrmConsulta::TFrmConsulta(QWidget* p_Dono)
    : QDialog(p_Dono, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_CDSConsulta(std::make_unique<TDataSetMemoria>())
{
    setObjectName(QStringLiteral("FrmConsulta"));
    resize(768, 362);

    JvMultiStrHolderConsulta = new TMultiStrHolder(QStringLiteral("JvMultiStrHolderConsulta"), this);
    JvMultiStrHolderPropriedadeCampos = new TMultiStrHolder(QStringLiteral("JvMultiStrHolderPropriedadeCampos"), this);
    JvMultiStringHolderProcedure = new TMultiStrHolder(QStringLiteral("JvMultiStringHolderProcedure"), this);

    LblCampo = new QLabel(QStringLiteral("Campo"), this);
    CmbBxCampoPesquisa = new QComboBox(this);
    CmbBxCampoPesquisa->setObjectName(QStringLiteral("CmbBxCampoPesquisa"));
    LblPesquisarPor = new QLabel(QStringLiteral("Pesquisar por"), this);
    LbldEdtPesquisarPor = new QLineEdit(this);
    LbldEdtPesquisarPor->setObjectName(QStringLiteral("LbldEdtPesquisarPor"));
    LbldEdtPesquisarPor->setPlaceholderText(QStringLiteral("Informe o conteúdo da pesquisa"));
    SpdBtnLocalizar = new QToolButton(this);
    SpdBtnLocalizar->setObjectName(QStringLiteral("SpdBtnLocalizar"));
    SpdBtnLocalizar->setToolTip(QStringLiteral("Localizar"));
    SpdBtnLocalizar->setText(QStringLiteral("Localizar"));
    ChkBxQualquerCampo = new QCheckBox(QStringLiteral("Qualquer campo"), this);
    ChkBxQualquerCampo->setObjectName(QStringLiteral("ChkBxQualquerCampo"));
    ChkBxQualquerCampo->setVisible(false);
    SpdBtnCapturar = new QPushButton(QStringLiteral("Capturar"), this);
    SpdBtnCapturar->setObjectName(QStringLiteral("SpdBtnCapturar"));

    m_Modelo = new TModeloGrid(m_CDSConsulta.get(), this);
    JvDBGrdConsulta = new QTableView(this);
    JvDBGrdConsulta->setObjectName(QStringLiteral("JvDBGrdConsulta"));
    JvDBGrdConsulta->setModel(m_Modelo);
    JvDBGrdConsulta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    JvDBGrdConsulta->setSelectionBehavior(QAbstractItemView::SelectRows);
    JvDBGrdConsulta->setSelectionMode(QAbstractItemView::SingleSelection);
    JvDBGrdConsulta->setAlternatingRowColors(true);
    JvDBGrdConsulta->horizontalHeader()->setSectionsMovable(false);
    LblRegistros = new QLabel(this);
    LblRegistros->setObjectName(QStringLiteral("LblRegistros"));

    TimerFecha = new QTimer(this);
    TimerFecha->setObjectName(QStringLiteral("TimerFecha"));
    TimerFecha->setInterval(100);
    TimerFecha->setSingleShot(true);
    connect(TimerFecha, &QTimer::timeout, this, [this] { done(QDialog::Accepted); });

    auto* barra = new QHBoxLayout;
    barra->addWidget(LblCampo);
    barra->addWidget(CmbBxCampoPesquisa);
    barra->addWidget(LblPesquisarPor);
    barra->addWidget(LbldEdtPesquisarPor, 1);
    barra->addWidget(SpdBtnLocalizar);
    barra->addWidget(ChkBxQualquerCampo);
    barra->addWidget(SpdBtnCapturar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addWidget(JvDBGrdConsulta, 1);
    layout->addWidget(LblRegistros);

    connect(SpdBtnLocalizar, &QToolButton::clicked, this, &TFrmConsulta::SpdBtnLocalizarClick);
    connect(SpdBtnCapturar, &QPushButton::clicked, this, &TFrmConsulta::SpdBtnCapturarClick);
    connect(LbldEdtPesquisarPor, &QLineEdit::returnPressed, this, &TFrmConsulta::SpdBtnLocalizarClick);
    connect(JvDBGrdConsulta, &QTableView::doubleClicked, this, &TFrmConsulta::SpdBtnCapturarClick);
    // This signal also fires for changes made by code, which is why showEvent blocks signals while
    // it fills the combo; activated comes from the user's choice.
    connect(CmbBxCampoPesquisa, &QComboBox::currentIndexChanged, this, [this] { LbldEdtPesquisarPor->clear(); });
    connect(CmbBxCampoPesquisa, &QComboBox::activated, this, [this] {
        CmbBxCampoPesquisaExit();
        LbldEdtPesquisarPor->setFocus();
    });
    AcompanhaLinhaAtual(*JvDBGrdConsulta);
    for (QWidget* w : {static_cast<QWidget*>(JvDBGrdConsulta), static_cast<QWidget*>(LbldEdtPesquisarPor),
                       static_cast<QWidget*>(SpdBtnLocalizar), static_cast<QWidget*>(ChkBxQualquerCampo),
                       static_cast<QWidget*>(SpdBtnCapturar), static_cast<QWidget*>(CmbBxCampoPesquisa)})
        w->installEventFilter(this);
}

TFrmConsulta::~TFrmConsulta()
{
    // The grid's model watches the dataset: it goes first.
    JvDBGrdConsulta->setModel(nullptr);
    // As a child of the window the model would otherwise be deleted in the QObject destructor,
    // after the member m_CDSConsulta it points at is gone.
    delete m_Modelo;
}

// Flags and lists start afresh, but the SQL strings are not cleared: a key missing from the holder
// leaves the member as it was. Keys compared here must match in case, unlike those read through
// Valor.
void TFrmConsulta::LeDefinicao()
{
    gv_bCapturarRegistro = false;
    gv_ActivateExecutado = false;
    gv_ExecutandoProcedureComParametro = false;
    gv_TotalCamposConsulta = -1;
    gv_sConsTituloCampos.clear();
    gv_ListaGeralCampos.clear();
    gv_ListaCamposString.clear();

    // The part after "=" is the title: "1=Nome" shows "Nome", and a line without "=" gives an
    // empty title. The number of titles also decides how many leading fields get a column.
    if (const auto* titulos = JvMultiStrHolderConsulta->ItemPorNome(QStringLiteral("TITULO GRID")))
        for (const QString& l : titulos->linhas)
            gv_sConsTituloCampos << TMultiStrHolder::ChaveValor(l).second;
    if (const auto* sql = JvMultiStrHolderConsulta->ItemPorNome(QStringLiteral("SQL SELECT"))) {
        for (const QString& l : sql->linhas) {
            const auto [chave, valor] = TMultiStrHolder::ChaveValor(l);
            if (chave == QStringLiteral("SELECT")) {
                gv_sConsSQLConsulta_Select = valor;
                QString colunas = valor;
                if (colunas.startsWith(QStringLiteral("SELECT"), Qt::CaseInsensitive))
                    colunas = colunas.mid(6);
                // Entry i must match field i of the dataset, since ConfiguraCampos pairs them.
                // Every comma splits: "SELECT A.NOME, A.CODIGO" gives "A.NOME" and "A.CODIGO", so
                // a column expression must hold no comma of its own.
                for (const QString& c : colunas.split(QLatin1Char(',')))
                    gv_ListaGeralCampos << Apara(c);
                // Testing the second column for null brings the fields without rows, provided that
                // column is filled in every row. showEvent replaces this test when there is a
                // PRIMARY_KEY.
                gv_sConsSQLConsulta_WhereVazio =
                    QStringLiteral(" WHERE ") + gv_ListaGeralCampos.value(1) + QStringLiteral(" IS NULL ");
            } else if (chave == QStringLiteral("FROM")) {
                gv_sConsSQLConsulta_From = valor;
            } else if (chave == QStringLiteral("WHERE_FIXO")) {
                gv_sConsSQLConsulta_WhereFixo = valor;
            } else if (chave == QStringLiteral("WHERE_FILTRO")) {
                gv_sConsSQLConsulta_WhereFiltro = valor;
            } else if (chave == QStringLiteral("ORDER_BY")) {
                gv_sConsSQLConsulta_Order = valor;
            } else if (chave == QStringLiteral("COLUNA_PESQUISA")) {
                gv_sConsColunaPesquisaPropria = valor;
            } else if (chave == QStringLiteral("FROM_PESQUISA")) {
                gv_sConsSQLConsulta_FromPesquisa = valor;
            } else if (chave == QStringLiteral("ORDER_BY_PESQUISA")) {
                gv_sConsSQLConsulta_OrderPesquisa = valor;
            } else if (chave == QStringLiteral("PRIMARY_KEY")) {
                gv_sConsSQLConsulta_Select_PK = valor;
            }
        }
    }
    // One item is enough to switch to procedure mode, where the typed text goes into the FROM and
    // not into a LIKE on the chosen column.
    for (int i = 0; i < JvMultiStringHolderProcedure->Quantidade(); ++i) {
        gv_ExecutandoProcedureComParametro = true;
        for (const QString& l : JvMultiStringHolderProcedure->Item(i).linhas) {
            const auto [chave, valor] = TMultiStrHolder::ChaveValor(l);
            if (chave == QStringLiteral("QUANTIDADE"))
                gv_TotalCamposConsulta = valor.toInt();
            else if (chave == QStringLiteral("FROM VAZIO"))
                gv_sConsSQLConsulta_FromSPComParametroVazio = valor;
            else if (chave == QStringLiteral("FROM COM PARÂMETRO"))
                gv_sConsSQLConsulta_FromSPComParametro = valor;
            else if (chave == QStringLiteral("NOME_A_PESQUISAR"))
                gv_sConsSQLConsulta_Nome_a_Pesquisar = valor;
        }
    }
}

// The key columns follow the SELECT list directly, so PRIMARY_KEY has to bring its own leading
// comma. The opening without a search leaves out the fixed condition, the search conditions and
// the order.
QString TFrmConsulta::ComandoLista(bool p_Pesquisa) const
{
    if (!p_Pesquisa)
        return JuntaPartes({gv_sConsSQLConsulta_Select, gv_sConsSQLConsulta_Select_PK,
                            gv_ExecutandoProcedureComParametro ? gv_sConsSQLConsulta_FromSPComParametroVazio
                                                               : gv_sConsSQLConsulta_From,
                            gv_sConsSQLConsulta_WhereVazio});
    QString from = gv_sConsSQLConsulta_From;
    if (gv_ExecutandoProcedureComParametro) {
        // The typed text reaches the procedure only as a quoted literal.
        from = gv_sConsSQLConsulta_FromSPComParametro;
        from.replace(QStringLiteral(":PARAMETRO1"), QuotedStr(LbldEdtPesquisarPor->text()), Qt::CaseInsensitive);
    }
    QString ordem = gv_sConsSQLConsulta_Order;
    // COLUNA_PESQUISA is compared with the SELECT expression of the searched column, so it must be
    // written as there, such as "A.NOME", in any case. An any-field search leaves
    // m_ColunaPesquisada empty and keeps the normal FROM.
    if (!gv_ExecutandoProcedureComParametro && !m_ColunaPesquisada.isEmpty() &&
        !gv_sConsSQLConsulta_FromPesquisa.isEmpty() &&
        m_ColunaPesquisada.compare(gv_sConsColunaPesquisaPropria, Qt::CaseInsensitive) == 0) {
        from = gv_sConsSQLConsulta_FromPesquisa;
        if (!gv_sConsSQLConsulta_OrderPesquisa.isEmpty())
            ordem = gv_sConsSQLConsulta_OrderPesquisa;
    }
    // The fixed condition brings the WHERE, so the conditions after it start with AND, or with
    // their own WHERE when there is no fixed part.
    return JuntaPartes({gv_sConsSQLConsulta_Select, gv_sConsSQLConsulta_Select_PK, from, gv_sConsSQLConsulta_WhereFixo,
                        m_CondicaoPesquisa, m_CondicaoQualquerCampo, ordem});
}

// Returns false, with the dataset closed, when there is no server or the open fails. The wait
// cursor and the progress window belong to local objects and last until the return.
bool TFrmConsulta::AbreLista(bool p_Pesquisa)
{
    TCursorEspera espera;
    std::unique_ptr<TfrmProcessando> processando;
    if (p_Pesquisa)
        processando.reset(MostraProcessando(this, QStringLiteral("Processando"), true, 100));
    if (TDMClient* cliente = DMClient())
        cliente->SetRemoteServer(*m_CDSConsulta, 1);
    // A broad search shows its first rows at once, however many it matches.
    m_CDSConsulta->DefineTextoComando(LimitaLinhasPesquisa(ComandoLista(p_Pesquisa)));
    TDMServer* servidor = DMServer();
    const bool aberto = servidor && servidor->Open_Dataset(*m_CDSConsulta);
    if (!aberto) {
        m_CDSConsulta->Fecha();
        return false;
    }
    const bool mais = CortaLinhasAlemDoLimite(*m_CDSConsulta);
    ConfiguraCampos();
    LblRegistros->setText(QString::number(m_CDSConsulta->QuantidadeRegistros()) +
                          (mais ? QStringLiteral(" - ") + AvisoMaisLinhas() : QString()));
    if (m_Modelo->rowCount() > 0)
        JvDBGrdConsulta->setCurrentIndex(m_Modelo->index(0, 0));
    return true;
}

// Runs after each successful open. Visibility and widths are set the first time only, so widths
// the user has dragged survive later searches; titles, formats and the list of text fields are
// redone.
void TFrmConsulta::ConfiguraCampos()
{
    TDataSetMemoria& ds = *m_CDSConsulta;
    if (!m_ColunasCriadas) {
        // RedefineCampos drops earlier settings, so visibility comes after it. With two titles and
        // three fields, the third stays readable in the dataset but gets no column.
        m_Modelo->RedefineCampos();
        // Only the titled fields have columns.
        for (int i = 0; i < m_Modelo->NumeroCampos(); ++i)
            m_Modelo->Campo(i).visivel = i < gv_sConsTituloCampos.size();
    }
    gv_ListaCamposString.clear();
    for (int i = 0; i < gv_sConsTituloCampos.size() && i < ds.NumeroCampos(); ++i) {
        TCampoGrid& c = m_Modelo->Campo(i);
        c.titulo = gv_sConsTituloCampos.at(i);
        c.origem = gv_ListaGeralCampos.value(i);
        if (i < JvMultiStrHolderPropriedadeCampos->Quantidade()) {
            const auto& item = JvMultiStrHolderPropriedadeCampos->Item(i);
            const QString alinhamento = TMultiStrHolder::Valor(item, QStringLiteral("ALINHAMENTO"));
            if (alinhamento == QStringLiteral("E"))
                c.alinhamento = Qt::AlignLeft;
            else if (alinhamento == QStringLiteral("D"))
                c.alinhamento = Qt::AlignRight;
            else if (alinhamento == QStringLiteral("C"))
                c.alinhamento = Qt::AlignHCenter;
            // A missing or non-numeric TAMANHO converts to 0 and leaves the width alone; 80
            // becomes 80 pixels at the end of this method.
            const int tamanho = TMultiStrHolder::Valor(item, QStringLiteral("TAMANHO")).toInt();
            if (tamanho > 0)
                c.larguraExibicao = tamanho;
            const QString mascara = TMultiStrHolder::Valor(item, QStringLiteral("MASCARA"));
            if (!mascara.isEmpty()) {
                // On a text field the mask is an edit mask, on a number a display format; date and
                // time fields ignore it.
                if (CampoTexto(ds.Campo(i).Tipo()))
                    c.mascaraEdicao = mascara;
                else if (ds.Campo(i).Tipo() != TTipoColuna::Data && ds.Campo(i).Tipo() != TTipoColuna::Hora &&
                         ds.Campo(i).Tipo() != TTipoColuna::DataHora)
                    c.formatoExibicao = mascara;
            }
        }
        if (i > 0 && CampoTexto(ds.Campo(i).Tipo()))
            gv_ListaCamposString << ds.Campo(i).Nome();
    }
    m_Modelo->AtualizaColunas();
    if (!m_ColunasCriadas) {
        m_ColunasCriadas = true;
        for (int col = 0; col < m_Modelo->columnCount(); ++col)
            if (m_Modelo->Campo(m_Modelo->CampoDaColuna(col)).larguraExibicao > 0)
                JvDBGrdConsulta->setColumnWidth(col, m_Modelo->Campo(m_Modelo->CampoDaColuna(col)).larguraExibicao);
    }
}

// The set-up runs on the first show only. Its order matters: the definition feeds the empty open,
// whose columns then fill the combo.
void TFrmConsulta::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_DefinicaoLida)
        return;
    m_DefinicaoLida = true;
    LeDefinicao();
    AbreLista(false);
    CmbBxCampoPesquisa->blockSignals(true);
    CmbBxCampoPesquisa->clear();
    // A negative total means QUANTIDADE was not given, so every column can be searched.
    // QUANTIDADE=2 with five columns lists the first two.
    const int total = gv_TotalCamposConsulta < 0 ? m_Modelo->columnCount()
                                                 : std::min(gv_TotalCamposConsulta, m_Modelo->columnCount());
    for (int col = 0; col < total; ++col)
        CmbBxCampoPesquisa->addItem(m_Modelo->TituloColuna(col));
    gv_sConsCampoPesquisa = m_Modelo->columnCount() > 0 ? m_Modelo->DicaColuna(0) : QString();
    // From here on the empty opening tests the key instead of the second column. The comma that
    // joins the key to the SELECT list is blanked, so ", A.ID" ends up as WHERE A.ID IS NULL.
    if (!gv_sConsSQLConsulta_Select_PK.isEmpty())
        gv_sConsSQLConsulta_WhereVazio = QStringLiteral(" WHERE ") +
                                         QString(gv_sConsSQLConsulta_Select_PK).replace(QLatin1Char(','), QLatin1Char(' ')) +
                                         QStringLiteral(" IS NULL ");
    CmbBxCampoPesquisa->setCurrentIndex(CmbBxCampoPesquisa->count() > 0 ? 0 : -1);
    CmbBxCampoPesquisa->blockSignals(false);
    LbldEdtPesquisarPor->setFocus();
    QTimer::singleShot(0, this, &TFrmConsulta::PrimeiraAtivacao);
}

// Does nothing if the window was closed before the queued call arrived. In procedure mode it
// searches only when a name was given and otherwise leaves the empty list.
void TFrmConsulta::PrimeiraAtivacao()
{
    if (gv_ActivateExecutado || !isVisible())
        return;
    gv_ActivateExecutado = true;
    if (gv_ExecutandoProcedureComParametro) {
        if (!Apara(gv_sConsSQLConsulta_Nome_a_Pesquisar).isEmpty()) {
            LbldEdtPesquisarPor->setText(gv_sConsSQLConsulta_Nome_a_Pesquisar);
            SpdBtnLocalizarClick();
        }
        return;
    }
    // WHERE_FILTRO goes into the command as it is, so it must start with its own WHERE or AND,
    // according to the fixed part. Without it the list opens empty again.
    const bool filtro = !Apara(gv_sConsSQLConsulta_WhereFiltro).isEmpty();
    m_CondicaoPesquisa = filtro ? gv_sConsSQLConsulta_WhereFiltro : QString();
    m_CondicaoQualquerCampo.clear();
    m_ColunaPesquisada.clear();
    AbreLista(filtro);
    if (m_CDSConsulta->Ativo() && !m_CDSConsulta->Vazio())
        JvDBGrdConsulta->setFocus();
    // A filter that finds exactly one row captures it at once.
    if (Tag(this) == 0 && filtro && m_CDSConsulta->Ativo() && m_CDSConsulta->QuantidadeRegistros() == 1) {
        gv_bCapturarRegistro = true;
        DefineTag(this, 1);
        TimerFecha->start();
    }
}

// The text is trimmed, put in capitals and written back, so the user sees what is searched. In
// procedure mode ComandoLista reads it from the edit as the parameter.
void TFrmConsulta::SpdBtnLocalizarClick()
{
    const QString texto = Apara(LbldEdtPesquisarPor->text()).toUpper();
    LbldEdtPesquisarPor->setText(texto);
    JvDBGrdConsulta->setUpdatesEnabled(false);
    // What stayed set from the last search would narrow this one too, or pick the wrong FROM.
    m_CondicaoPesquisa.clear();
    m_CondicaoQualquerCampo.clear();
    m_ColunaPesquisada.clear();
    const bool temFixo = !Apara(gv_sConsSQLConsulta_WhereFixo).isEmpty();

    QString condicao;
    if (!gv_ExecutandoProcedureComParametro) {
        const QString& coluna = gv_sConsCampoPesquisa;
        // A leading % with a second one asks for two fragments in any order: "%ANA%SILVA" has its
        // second % at 4 and becomes LIKE '%ANA%' AND LIKE '%SILVA%'. Otherwise a % is added at the
        // end: "ANA" matches a beginning, and an empty text matches each value that is not null.
        const qsizetype segundo = texto.startsWith(QLatin1Char('%')) ? texto.indexOf(QLatin1Char('%'), 1) : -1;
        if (segundo > 0)
            condicao = coluna + QStringLiteral(" LIKE ") + QuotedStr(texto.left(segundo + 1)) + QStringLiteral(" AND ") +
                       coluna + QStringLiteral(" LIKE ") + QuotedStr(texto.mid(segundo) + QLatin1Char('%'));
        else
            condicao = coluna + QStringLiteral(" LIKE ") + QuotedStr(texto + QLatin1Char('%'));
    }
    QString qualquer;
    if (ChkBxQualquerCampo->isVisibleTo(this) && ChkBxQualquerCampo->isChecked() && !texto.isEmpty()) {
        QStringList partes;
        for (const QString& campo : gv_ListaCamposString)
            partes << campo + QStringLiteral(" LIKE ") + QuotedStr(QLatin1Char('%') + texto + QLatin1Char('%'));
        qualquer = partes.join(QStringLiteral(" OR "));
    }
    if (!condicao.isEmpty()) {
        if (qualquer.isEmpty())
            m_ColunaPesquisada = gv_sConsCampoPesquisa;
        else
            condicao += QStringLiteral(" OR ") + qualquer;
        // The parentheses keep the ORs under the fixed condition. After "WHERE A.ATIVO = 1" comes
        // " AND (A.NOME LIKE 'ANA%' OR CIDADE LIKE '%ANA%')"; without them a match on CIDADE would
        // let inactive rows through.
        m_CondicaoPesquisa = (temFixo ? QStringLiteral(" AND ") : QStringLiteral("WHERE ")) + QLatin1Char('(') +
                             condicao + QLatin1Char(')');
    } else if (!qualquer.isEmpty()) {
        m_CondicaoQualquerCampo = (temFixo ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ")) + QLatin1Char('(') +
                                  qualquer + QLatin1Char(')');
    }

    const bool aberto = AbreLista(true);
    // Painting comes back before the failure test, or a failed open would leave the grid frozen.
    JvDBGrdConsulta->setUpdatesEnabled(true);
    if (!aberto)
        return;
    if (!m_CDSConsulta->Vazio()) {
        JvDBGrdConsulta->setFocus();
    } else {
        CaixaMensagemSistema(QStringLiteral("Pesquisa concluída.\r\nNenhum registro localizado."), QStringLiteral("DUXOR"),
                             MSG_INFORMACAO);
        LbldEdtPesquisarPor->setFocus();
    }
}

// SincronizaCursor comes first because the caller reads the row from the dataset, not from the
// grid. With a closed or empty list the window stays open.
void TFrmConsulta::SpdBtnCapturarClick()
{
    if (m_CDSConsulta->Ativo() && !m_CDSConsulta->Vazio()) {
        SincronizaCursor();
        gv_bCapturarRegistro = true;
        DefineTag(this, 1);
        done(QDialog::Accepted);
        return;
    }
    ExibeMensagem(55, QStringLiteral("Nenhum registro selecionado para capturar."), MSG_INFORMACAO);
}

// Finds the chosen column by its title, so with equal titles the first one wins. Conditions use
// the SELECT expression and the order uses the dataset field name; this order replaces ORDER_BY
// for later searches.
void TFrmConsulta::CmbBxCampoPesquisaExit()
{
    for (int col = 0; col < m_Modelo->columnCount(); ++col) {
        if (m_Modelo->TituloColuna(col) == CmbBxCampoPesquisa->currentText()) {
            gv_sConsCampoPesquisa = m_Modelo->DicaColuna(col);
            gv_sConsSQLConsulta_Order = QStringLiteral("ORDER BY ") + m_Modelo->NomeCampoDaColuna(col);
            return;
        }
    }
}

void TFrmConsulta::SincronizaCursor()
{
    SincronizaLinhaAtual(*JvDBGrdConsulta);
}

bool TFrmConsulta::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusOut && o == CmbBxCampoPesquisa)
        CmbBxCampoPesquisaExit();
    if (e->type() != QEvent::KeyPress || o == CmbBxCampoPesquisa)
        return QDialog::eventFilter(o, e);
    auto* tecla = static_cast<QKeyEvent*>(e);
    // Returning true stops Enter here, so the dialog does not also press its default button.
    if (o == JvDBGrdConsulta && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
        SpdBtnCapturarClick();
        return true;
    }
    if (tecla->key() == Qt::Key_Down && o != JvDBGrdConsulta) {
        JvDBGrdConsulta->setFocus();
        return true;
    }
    const bool letra = tecla->key() >= Qt::Key_A && tecla->key() <= Qt::Key_Z;
    const bool digito = tecla->key() >= Qt::Key_0 && tecla->key() <= Qt::Key_9;
    // Shift and the keypad flag are ignored, so capitals and keypad digits count as typing, while
    // Ctrl or Alt combinations go on to the widget.
    const Qt::KeyboardModifiers outros = tecla->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if ((letra || digito) && outros == Qt::NoModifier && o != LbldEdtPesquisarPor) {
        LbldEdtPesquisarPor->setFocus();
        // The key starts a new text instead of adding to the old one, and the cursor goes to the
        // end so that the next keys follow it.
        LbldEdtPesquisarPor->setText(tecla->text().isEmpty() ? QString(QChar(tecla->key())) : tecla->text());
        LbldEdtPesquisarPor->setCursorPosition(LbldEdtPesquisarPor->text().size());
        return true;
    }
    return QDialog::eventFilter(o, e);
}
