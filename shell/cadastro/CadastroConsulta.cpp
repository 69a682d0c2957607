// The search of the register forms: the search bar's condition, the query
// made of its parts, the status filter, the header sort, the favourite field,
// the listing page and the filter caption panel.
#include "core/base/Texto.h"
#include "core/data/Model.h"
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/state/InfoConexao.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"
#include "core/widgets/Janelas.h"
#include "shell/cadastro/FrmCadastro.h"
#include "shell/controls/PainelLegenda.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"
#include "shell/relatorios/FrmFRPreview.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QComboBox>
#include <QHeaderView>
#include <QTimer>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>

#include <stdexcept>

namespace {

QString SemAlias(const QString& p_Coluna)
{
    const qsizetype ponto = p_Coluna.indexOf(QLatin1Char('.'));
    return ponto >= 0 ? p_Coluna.mid(ponto + 1) : p_Coluna;
}

QString ApararDireita(QString p_Texto)
{
    while (!p_Texto.isEmpty() && p_Texto.back() == QLatin1Char(' '))
        p_Texto.chop(1);
    return p_Texto;
}

// A client-side status filter such as "STATUS = 'A'", "(STATUS = 'A') AND (TIPO <> 'X')",
// "UCINATIVO = 0" or "SITUACAO = 'C' OR SITUACAO = 'E'": comparisons of a field with a quoted
// value or a whole number joined by AND,
// alternatives joined by OR. Anything else shows every row.

std::function<bool(int)> FiltroDeTexto(const TDataSetMemoria& p_Dados, const QString& p_Filtro)
{
    if (p_Filtro.trimmed().isEmpty())
        return nullptr;
    static const QRegularExpression termo(
        QStringLiteral("^\\(*\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*(=|<>)\\s*(?:'((?:[^']|'')*)'|(-?[0-9]+))\\s*\\)*$"));
    struct TTermo {
        int campo;
        bool igual;
        QString valor;
    };
    // Terms joined by AND, groups of them by OR.
    std::vector<std::vector<TTermo>> grupos;
    for (const QString& g : p_Filtro.split(QRegularExpression(QStringLiteral("\\s+OR\\s+"),
                                                              QRegularExpression::CaseInsensitiveOption))) {
        std::vector<TTermo> termos;
        for (const QString& t : g.split(QRegularExpression(QStringLiteral("\\s+AND\\s+"),
                                                           QRegularExpression::CaseInsensitiveOption))) {
            const QRegularExpressionMatch m = termo.match(t.trimmed());
            const TCampoMemoria* campo = m.hasMatch() ? p_Dados.ProcuraCampo(m.captured(1)) : nullptr;
            if (!campo) {
                GravaLog(QStringLiteral("Filtro de status não reconhecido: ") + p_Filtro, QStringLiteral("S"));
                return nullptr;
            }
            const QString valor = m.hasCaptured(4) ? m.captured(4)
                                                   : m.captured(3).replace(QStringLiteral("''"), QStringLiteral("'"));
            termos.push_back({campo->Indice(), m.captured(2) == QLatin1String("="), valor});
        }
        grupos.push_back(std::move(termos));
    }
    const TDataSetMemoria* dados = &p_Dados;
    return [dados, grupos](int p_Linha) {
        for (const std::vector<TTermo>& termos : grupos) {
            bool passa = true;
            // Firebird pads a CHAR (and a CASE of texts) with blanks, and its comparisons ignore them.
            for (const TTermo& t : termos)
                if ((ApararDireita(dados->ValorEm(p_Linha, t.campo).toString()) == ApararDireita(t.valor)) != t.igual)
                    passa = false;
            if (passa)
                return true;
        }
        return false;
    };
}

// The line under the grid that says a search showed only its first rows
// (p_Texto; empty: it showed them all).
void MostraAvisoMaisLinhas(QWidget& p_Pagina, const QString& p_Texto)
{
    auto* aviso = p_Pagina.findChild<QLabel*>(QStringLiteral("LblMaisRegistros"));
    if (!aviso) {
        if (p_Texto.isEmpty())
            return;
        aviso = new QLabel(&p_Pagina);
        aviso->setObjectName(QStringLiteral("LblMaisRegistros"));
        aviso->setWordWrap(true);
        if (auto* coluna = qobject_cast<QBoxLayout*>(p_Pagina.layout()))
            coluna->addWidget(aviso);
    }
    aviso->setText(p_Texto);
    aviso->setVisible(!p_Texto.isEmpty());
}

// A condition of two ranges where the table holds entries in one of them
// alone becomes that range, which the field's index reads in its order from
// its first matching entry; where both hold entries it stays as it is, its
// rows sorted. Each range is asked for one entry, through the same index.
void FicaComAlternativaQueAcha(TCondicaoPesquisa& p_Condicao, const QString& p_From, const QString& p_Ordem)
{
    TDMServer* servidor = DMServer();
    if (!servidor || p_Condicao.alternativas.size() != 2)
        return;
    QStringList comEntradas;
    for (const QString& alternativa : p_Condicao.alternativas) {
        TDataSetMemoria sonda;
        try {
            servidor->ForneceDados(QStringLiteral("DSPConsulta"),
                                   QStringLiteral("SELECT FIRST 1 1 AS ACHOU ") + p_From + QStringLiteral(" WHERE ") +
                                       alternativa + QLatin1Char(' ') + p_Ordem,
                                   sonda);
        } catch (const std::exception&) {
            return;  // the search itself tells the clerk what failed
        }
        if (!sonda.Vazio())
            comEntradas << alternativa;
    }
    if (comEntradas.size() == 2)
        return;
    p_Condicao.condicao = comEntradas.isEmpty() ? p_Condicao.alternativas.front() : comEntradas.front();
    p_Condicao.ordem.clear();
}

// A search on a column of a table the entries join by its key, such as the
// death's locality name: Firebird takes the matching rows of that table in
// the column's order and, for each, gathers every entry that names it before
// it gives the first, so the first page of the seat's deaths costs as much as
// all of them. Where one row of that table alone matches and more than a
// page of entries name it, the search becomes the entries of its key, read
// first through their own index in the key's order, that table joined to
// them as an outer join (its condition keeps the rows the inner join gave):
// the joined column holds one value on every row, so the clerk sees the same
// rows in the same order (those of one key in the index's order). The probe
// walks the column's index to two matching rows at most, and the entries'
// index through a page of entries; a text that begins with "%" would read
// the joined table whole, and is left as it is.
void PesquisaPelaChaveDaJuncao(TCondicaoPesquisa& p_Condicao, const QString& p_Select, const QString& p_From,
                               const QString& p_Coluna, const QString& p_Texto)
{
    TDMServer* servidor = DMServer();
    const TJuncaoPesquisa juncao = JuncaoDaColunaPesquisa(p_Select, p_From, p_Coluna);
    if (!servidor || juncao.tabela.isEmpty() || !p_Condicao.erro.isEmpty() || !p_Condicao.ordem.isEmpty() ||
        p_Texto.startsWith(QLatin1Char('%')))
        return;
    const QString aliasEntradas = juncao.chaveEntradas.section(QLatin1Char('.'), 0, 0);
    TDataSetMemoria sonda;
    try {
        servidor->ForneceDados(
            QStringLiteral("DSPConsulta"),
            QStringLiteral("SELECT FIRST 2 %1 AS CHAVE, (SELECT FIRST 1 SKIP %2 1 FROM %3 %4 WHERE %5 = %1 ORDER BY %5) "
                           "AS MUITAS FROM %6 %7 WHERE %8 ORDER BY %9")
                .arg(juncao.chave)
                .arg(PAGINA_PESQUISA)
                .arg(juncao.tabelaEntradas, aliasEntradas, juncao.chaveEntradas, juncao.tabela, juncao.alias,
                     p_Condicao.condicao, p_Coluna),
            sonda);
    } catch (const std::exception&) {
        return;  // the search itself tells the clerk what failed
    }
    if (sonda.QuantidadeRegistros() != 1 || sonda.ValorEm(0, 1).isNull())
        return;
    const QVariant chave = sonda.ValorEm(0, 0);
    QString valor;
    switch (chave.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short: valor = QString::number(chave.toLongLong()); break;
    case QMetaType::QString: valor = QuotedStr(chave.toString()); break;
    default: return;
    }
    p_Condicao.condicao = QLatin1Char('(') + juncao.chaveEntradas + QStringLiteral(" = ") + valor +
                          QStringLiteral(" AND ") + p_Condicao.condicao + QLatin1Char(')');
    p_Condicao.ordem = juncao.chaveEntradas;
    p_Condicao.from = juncao.fromExterno;
}

}  // namespace

void TFrmCadastro::SpdBtnLocalizarClick(QObject*)
{
    if (gv_PermiteConsultaVazia || !LbldEdtPesquisarPorCadastro->text().trimmed().isEmpty()) {
        LocalizaRegistros(true);
        return;
    }
    ExibeMensagem(0, QStringLiteral("Informe o conteúdo a ser pesquisado."), MSG_INFORMACAO);
    LbldEdtPesquisarPorCadastro->setFocus();
}

void TFrmCadastro::LocalizaRegistros(bool p_MostrarMensagem)
{
    if (!gv_MontagemTelaOK)
        return;
    const QString texto = LbldEdtPesquisarPorCadastro->text().trimmed().toUpper();
    LbldEdtPesquisarPorCadastro->setText(texto);
    gv_SQLConsulta_WhereFiltro.clear();
    m_OrdemPesquisa.clear();
    m_CondicaoComOrdem.clear();
    m_FromPesquisa.clear();
    try {
        if (!texto.isEmpty() && texto != QLatin1String("%")) {
            TTipoColunaPesquisa tipo = TTipoColunaPesquisa::Texto;
            if (const TModel* objeto = ObjetoConsulta()) {
                const QString coluna = SemAlias(gv_CampoPesquisa);
                if (TModel::EhCampoNumerico(*objeto, coluna))
                    tipo = TTipoColunaPesquisa::Numerica;
                else if (TModel::EhCampoData(*objeto, coluna))
                    tipo = TTipoColunaPesquisa::Data;
                else if (TModel::EhCampoHora(*objeto, coluna))
                    tipo = TTipoColunaPesquisa::Hora;
                else if (TModel::EhCampoFonetico(*objeto, coluna))
                    tipo = TTipoColunaPesquisa::Fonetica;
            }
            TCondicaoPesquisa c = MontaCondicaoPesquisa(tipo, gv_CampoPesquisa, texto);
            if (!c.ordem.isEmpty())
                FicaComAlternativaQueAcha(c, gv_SQLConsulta_From, gv_SQLConsulta_Order);
            PesquisaPelaChaveDaJuncao(c, gv_SQLConsulta_Select, gv_SQLConsulta_From, gv_CampoPesquisa, texto);
            if (!c.erro.isEmpty())
                ExibeMensagem(0, c.erro, MSG_ERRO);
            gv_SQLConsulta_WhereFiltro =
                (gv_SQLConsulta_WhereFixo.isEmpty() ? QStringLiteral("WHERE ") : QStringLiteral(" AND ")) + c.condicao;
            if (!c.ordem.isEmpty()) {
                m_OrdemPesquisa = QStringLiteral("ORDER BY ") + c.ordem;
                m_CondicaoComOrdem = c.condicao;
                m_FromPesquisa = c.from;
            }
            m_FiltroDaColuna = gv_SQLConsulta_WhereFiltro;
            m_ColunaDoFiltro = SemAlias(gv_CampoPesquisa);
            m_TextoDoFiltro = texto;
        }
        // A new search shows the query's own order, from its first page.
        m_IndiceConsulta.clear();
        m_LinhasPesquisa = PAGINA_PESQUISA;
        if (TModeloGrid* modelo = ModeloGridDe(*cxGrdConsulta))
            modelo->sort(-1);
        if (CarregaConsulta(true, QString())) {
            if (texto == QLatin1String("%"))
                LbldEdtPesquisarPorCadastro->clear();
            EstadoBotoes_Alterar_Listar();
            const QString pesquisado = LbldEdtPesquisarPorCadastro->text();
            if (m_CDSConsulta.Vazio()) {
                if (p_MostrarMensagem)
                    ExibeMensagem(0,
                                  QStringLiteral("Pesquisa concluída. Nenhum registro localizado") +
                                      (pesquisado.isEmpty() ? QStringLiteral(".")
                                                            : QStringLiteral(" com:\r\n") + CmbBxCampoPesquisa->currentText() +
                                                                  QStringLiteral(" = ") + pesquisado),
                                  MSG_INFORMACAO);
            } else {
                PgCntrlCadastro->setCurrentWidget(TbShtConsulta);
            }
            if (PgCntrlCadastro->currentWidget() == TbShtConsulta) {
                LbldEdtPesquisarPorCadastro->setFocus();
                LbldEdtPesquisarPorCadastro->setCursorPosition(LbldEdtPesquisarPorCadastro->text().size());
            }
        }
    } catch (const std::exception&) {
        // A failed open has been reported by CarregaConsulta.
        m_CDSConsulta.Fecha();
    }
}

QString TFrmCadastro::RetornaCondicaoFiltro()
{
    TCondicaoFiltro condicao;
    MontaCondicaoFiltro(condicao);
    QString texto = condicao.Texto();
    if (gv_SQLConsulta_WhereFiltro.isEmpty() && !texto.trimmed().isEmpty()) {
        texto = texto.trimmed();
        // A leading WHERE, too, gives way to the connector the query needs.
        static const QRegularExpression inicio(QStringLiteral("^(AND|WHERE)\\s+"),
                                               QRegularExpression::CaseInsensitiveOption);
        texto.remove(inicio);
        texto = (ContemWhere(gv_SQLConsulta_WhereFixo) ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ")) + texto;
    }
    return texto;
}

bool TFrmCadastro::CarregaConsulta(bool p_CarregaFiltro, const QString& p_CondicaoFiltro)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Processamento(QStringLiteral("I"), QStringLiteral("T"), 0);
    struct TRestaura {
        TFrmCadastro* f;
        bool cursor = true;
        ~TRestaura()
        {
            f->m_ConsultaEmCarga = false;
            f->cxGrdConsulta->setUpdatesEnabled(true);
            f->Processamento(QStringLiteral("P"), QStringLiteral("T"), 0);
            if (cursor)
                QApplication::restoreOverrideCursor();
        }
    } restaura{this};
    m_ConsultaEmCarga = true;

    int marcador = 0;
    if (m_CDSConsulta.Ativo()) {
        marcador = m_CDSConsulta.NumeroRegistro();
        m_CDSConsulta.Fecha();
    }
    QString extra = p_CarregaFiltro ? RetornaCondicaoFiltro() : p_CondicaoFiltro;
    if (ContemWhere(gv_SQLConsulta_WhereFixo)) {
        gv_SQLConsulta_WhereFiltro = TrocaWherePorAnd(gv_SQLConsulta_WhereFiltro);
        extra = TrocaWherePorAnd(extra);
    } else if (ContemWhere(gv_SQLConsulta_WhereFiltro)) {
        extra = TrocaWherePorAnd(extra);
    }
    const bool ordemDaPesquisa =
        !m_OrdemPesquisa.isEmpty() && gv_SQLConsulta_WhereFiltro.endsWith(m_CondicaoComOrdem);
    // A broad search shows its first rows at once, however many it matches.
    const QString from = ordemDaPesquisa && !m_FromPesquisa.isEmpty() ? m_FromPesquisa : gv_SQLConsulta_From;
    const QString sql = (LimitaLinhasPesquisa(gv_SQLConsulta_Select, m_LinhasPesquisa) + QLatin1Char(' ') + from + QLatin1Char(' ') +
                         gv_SQLConsulta_WhereFixo + QLatin1Char(' ') + gv_SQLConsulta_WhereFiltro + QLatin1Char(' ') +
                         extra + QLatin1Char(' ') + (ordemDaPesquisa ? m_OrdemPesquisa : gv_SQLConsulta_Order))
                            .trimmed();
    cxGrdConsulta->setUpdatesEnabled(false);
    try {
        m_CDSConsulta.DefineTextoComando(sql);
        m_CDSConsulta.Abre();
    } catch (const std::exception& erro) {
        QApplication::restoreOverrideCursor();
        restaura.cursor = false;
        const QString texto = QString::fromUtf8(erro.what());
        // The statement goes to the log, not before the clerk.
        GravaLog(objectName() + QStringLiteral(" CarregaConsulta - ") + sql, QStringLiteral("S"));
        ExibeMensagem(58, texto, MSG_ERRO);
        throw std::runtime_error(erro.what());
    }
    m_MaisLinhas = CortaLinhasAlemDoLimite(m_CDSConsulta, m_LinhasPesquisa);
    MostraAvisoMaisLinhas(*TbShtConsulta, !m_MaisLinhas                           ? QString()
                                          : m_LinhasPesquisa < LIMITE_LINHAS_PESQUISA ? AvisoRolarParaMais(m_LinhasPesquisa)
                                                                                      : AvisoMaisLinhas(m_LinhasPesquisa));
    CDSConsultaAfterOpen(m_CDSConsulta);
    if (TModeloGrid* modelo = ModeloGridDe(*cxGrdConsulta)) {
        cxGrdConsulta->setSortingEnabled(false);
        cxGrdConsulta->horizontalHeader()->setSectionsClickable(true);
        cxGrdConsulta->horizontalHeader()->setSortIndicatorShown(false);
        disconnect(cxGrdConsulta->horizontalHeader(), &QHeaderView::sectionClicked, this, nullptr);
        connect(cxGrdConsulta->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this](int c) { CabecalhoGridClicado(c); });
        (void)modelo;
    }
    AplicaFiltroStatus();
    if (marcador > 0 && marcador <= m_CDSConsulta.QuantidadeRegistros()) {
        m_CDSConsulta.DefineNumeroRegistro(marcador);
        if (TModeloGrid* modelo = ModeloGridDe(*cxGrdConsulta)) {
            const QModelIndex origem = modelo->sourceModel()->index(marcador - 1, 0);
            const QModelIndex i = modelo->mapFromSource(origem);
            if (i.isValid())
                cxGrdConsulta->setCurrentIndex(i);
        }
    }
    return true;
}

void TFrmCadastro::BuscaMaisLinhas()
{
    // Reached while a search loads (the row it puts back lies at the page's
    // end): the further rows come once that search has its rows in place.
    if (m_ConsultaEmCarga) {
        QTimer::singleShot(0, this, [this] { BuscaMaisLinhas(); });
        return;
    }
    if (!m_MaisLinhas || m_LinhasPesquisa >= LIMITE_LINHAS_PESQUISA || !m_CDSConsulta.Ativo())
        return;
    // The row the clerk reached stays the current one, in view.
    const int ultima = m_CDSConsulta.QuantidadeRegistros();
    m_LinhasPesquisa = LIMITE_LINHAS_PESQUISA;
    try {
        CarregaConsulta(true, QString());
    } catch (const std::exception&) {
        // A failed open has been reported by CarregaConsulta.
        m_CDSConsulta.Fecha();
        return;
    }
    if (QAbstractItemModel* modelo = cxGrdConsulta->model(); modelo && ultima > 0 && ultima <= modelo->rowCount())
        cxGrdConsulta->scrollTo(modelo->index(ultima - 1, 0), QAbstractItemView::PositionAtBottom);
}

void TFrmCadastro::AplicaFiltroStatus()
{
    TModeloGrid* modelo = ModeloGridDe(*cxGrdConsulta);
    if (!modelo)
        return;
    switch (BtnAtivos_Inativos->property("ImageIndex").toInt()) {
    case 0: modelo->DefineFiltroLinhas(FiltroDeTexto(m_CDSConsulta, gv_FiltroAtivos)); break;
    case 1: modelo->DefineFiltroLinhas(FiltroDeTexto(m_CDSConsulta, gv_FiltroInativos)); break;
    case 2: modelo->DefineFiltroLinhas(nullptr); break;
    default: TrataDemaisStatusRegistros(); break;
    }
}

void TFrmCadastro::CabecalhoGridClicado(int p_Coluna)
{
    TModeloGrid* modelo = ModeloGridDe(*cxGrdConsulta);
    if (!modelo || p_Coluna < 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString campo = modelo->NomeCampoDaColuna(p_Coluna).toUpper();
    if (m_IndiceConsulta != campo) {
        modelo->sort(p_Coluna, Qt::AscendingOrder);
        m_IndiceConsulta = campo;
    } else {
        modelo->sort(p_Coluna, Qt::DescendingOrder);
        m_IndiceConsulta = campo + QStringLiteral("_INV");
    }
    QApplication::restoreOverrideCursor();
}

void TFrmCadastro::CmbBxCampoPesquisaChange(QObject*)
{
    TModeloGrid* modelo = ModeloGridDe(*cxGrdConsulta);
    if (!modelo)
        return;
    for (int col = 0; col < modelo->columnCount(); ++col) {
        if (cxGrdConsulta->isColumnHidden(col) || modelo->TituloColuna(col) != CmbBxCampoPesquisa->currentText())
            continue;
        const TCampoMemoria* campo = m_CDSConsulta.ProcuraCampo(modelo->NomeCampoDaColuna(col));
        if (campo && campo->SomenteLeitura())
            continue;
        gv_CampoPesquisa = modelo->DicaColuna(col);
        gv_SQLConsulta_Order = QStringLiteral("ORDER BY ") +
                               ColunaOrdemPesquisa(gv_SQLConsulta_Select, gv_SQLConsulta_From,
                                                   modelo->NomeCampoDaColuna(col), gv_CampoPesquisa);
        return;
    }
}

void TFrmCadastro::SpdBtnCampoFavoritoClick(QObject*)
{
    gv_CampoPrincipalInicial = CmbBxCampoPesquisa->currentText();
    if (TDMClient* cliente = DMClient())
        cliente->GravaConfiguracao(QStringLiteral("UCIDUSER=") + QString::number(TUsuarioLogado::UCIdUser),
                                   QString::fromLatin1(metaObject()->className()), QStringLiteral("CAMPO_INICIAL"),
                                   gv_CampoPrincipalInicial);
    SpdBtnCampoFavorito->hide();
}

void TFrmCadastro::CDSConsultaAfterClose(TDataSetMemoria&) { FechaConexaoBanco(); }

void TFrmCadastro::ActnListarExecute(QObject*)
{
    if (go_Operacao != opConsulta)
        return;
    if (m_CDSConsulta.Ativo() && cxGrdConsulta->model() && cxGrdConsulta->model()->rowCount() > 0) {
        // The listing holds every row the search may show, not its first page alone.
        BuscaMaisLinhas();
        ExibePagina(peListagem, nullptr);
        GeraListagem();
        return;
    }
    ExibeMensagem(56, QStringLiteral("Não há registros no gride para gerar a listagem."), MSG_INFORMACAO);
}

void TFrmCadastro::CriaListagemNoPainel(const QString& p_ClasseRelatorio)
{
    QWidget* form = CriaFormularioNoPainel(100, p_ClasseRelatorio, PnlListagem);
    auto* previa = qobject_cast<TfrmFRPreview*>(form);
    if (!previa) {
        delete form;
        return;
    }
    gvo_FormListagem = previa;
    // The listing is there: the notice that there is none goes.
    if (auto* aviso = PnlListagem->findChild<QLabel*>(QStringLiteral("LblListagemIndisponivel")))
        aviso->hide();
    previa->ReportDataSet = &m_CDSConsulta;
    if (TModeloGrid* modelo = ModeloGridDe(*cxGrdConsulta)) {
        previa->Report.ordemLinhas.clear();
        for (int r = 0; r < modelo->rowCount(); ++r)
            previa->Report.ordemLinhas.push_back(modelo->mapToSource(modelo->index(r, 0)).row());
    }
    previa->show();
}

void TFrmCadastro::BtBtnVoltarParaConsultaClick(QObject*)
{
    if (gvo_FormListagem) {
        if (auto* previa = qobject_cast<TfrmFRPreview*>(gvo_FormListagem))
            previa->FReportRunning = false;
        gvo_FormListagem->close();
        delete gvo_FormListagem;
        gvo_FormListagem = nullptr;
        if (auto* aviso = PnlListagem->findChild<QLabel*>(QStringLiteral("LblListagemIndisponivel")))
            aviso->show();
    }
    ExibePagina(peGrid, nullptr);
    cxGrdConsulta->setUpdatesEnabled(false);
    m_CDSConsulta.Primeiro();
    if (cxGrdConsulta->model() && cxGrdConsulta->model()->rowCount() > 0)
        cxGrdConsulta->setCurrentIndex(cxGrdConsulta->model()->index(0, 0));
    cxGrdConsulta->setUpdatesEnabled(true);
}

void TFrmCadastro::TrataBotaoPainelFiltro(QWidget* p_Painel, int p_AlturaAberto, const QString& p_Botao)
{
    if (p_Botao == QLatin1String("ajuda")) {
        ExibeMensagem(0,
                      QStringLiteral("Clique no botão [-] para minimizar a janela de filtro\r\n"
                                     "Clique no botão [■] para maximizar a janela de filtro"),
                      MSG_INFORMACAO);
        return;
    }
    AlternaPainelFiltro(p_Painel, p_AlturaAberto);
}

// The panel lies in the search bar "PnlPesquisa" (a TPainelLegenda there).
// Folded, it sits 180x18 before the search fields and the bar is 34 high;
// open, it lies under the fields at its open height and the bar is 38 higher.
void TFrmCadastro::AlternaPainelFiltro(QWidget* p_Painel, int p_AlturaAberto)
{
    QWidget* pai = p_Painel->parentWidget();
    auto* legenda = qobject_cast<TPainelLegenda*>(p_Painel);
    // The search bar: its fields in the first row, the open panels under them.
    auto* colunas = pai ? qobject_cast<QBoxLayout*>(pai->layout()) : nullptr;
    QBoxLayout* campos =
        colunas && colunas->count() > 0 ? qobject_cast<QBoxLayout*>(colunas->itemAt(0)->layout()) : nullptr;
    const bool recolher = Tag(p_Painel) == 1;
    if (campos) {
        colunas->removeWidget(p_Painel);
        campos->removeWidget(p_Painel);
    }
    if (recolher) {
        if (legenda)
            legenda->DefineRecolhido(true);
        p_Painel->setFixedSize(180, 18);
        if (campos)
            campos->insertWidget(0, p_Painel, 0, Qt::AlignLeft | Qt::AlignVCenter);
        else
            p_Painel->setGeometry(3, 8, 180, 18);
        DefineTag(p_Painel, 0);
        if (legenda)
            legenda->DefineBotoes({QStringLiteral("maximizar"), QStringLiteral("ajuda")});
        else
            p_Painel->setProperty("Botoes", QStringLiteral("maximizar,ajuda"));
        if (pai)
            pai->setFixedHeight(34);
    } else {
        if (legenda)
            legenda->DefineRecolhido(false);
        p_Painel->setMinimumSize(0, 0);
        p_Painel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        p_Painel->setFixedHeight(p_AlturaAberto);
        if (campos)
            colunas->addWidget(p_Painel);
        else if (pai)
            p_Painel->setGeometry(0, 36, pai->width(), p_AlturaAberto);
        if (pai)
            pai->setFixedHeight(p_AlturaAberto + 38);
        DefineTag(p_Painel, 1);
        if (legenda)
            legenda->DefineBotoes({QStringLiteral("minimizar"), QStringLiteral("ajuda")});
        else
            p_Painel->setProperty("Botoes", QStringLiteral("minimizar,ajuda"));
    }
}
