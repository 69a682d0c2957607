/*
 * Draws a lookup field, made of a caption, a code edit and a description label, and turns what the
 * user types into one row of a database table. The statements are put together from the
 * Consulta_F7_ strings, so those must be filled before a lookup. Leaving the edit after a change
 * goes through PesquisaCodigo to ConsultaCodigo, and when no single row answers, to the search
 * window of AbreConsultaF7, which F7 and the edit's button also open. Both routes end in
 * PreencheResultados, which stores the row's keys, returned columns and hidden columns.
 * DefineTextoEdit writes the edit without that counting as typing, and the focus handling depends
 * on it.
 */
#include "shell/forms/PnlPesquisa.h"

#include "core/base/Mascaras.h"
#include "core/base/Texto.h"
#include "core/data/DMServer.h"
#include "core/state/InfoConexao.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/forms/FrmConsulta.h"
#include "shell/forms/ListasNomeadas.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include <memory>

namespace {

// The lowest byte is red and the third is blue: 15588813 is $EDDDCD, which gives red 205, green
// 221 and blue 237.
QColor CorDelphi(int p_Bgr) { return QColor(p_Bgr & 0xFF, (p_Bgr >> 8) & 0xFF, (p_Bgr >> 16) & 0xFF); }

// Style sheets need the #rrggbb form, so 15588813 becomes "#cddded".
QString Hex(int p_Bgr) { return CorDelphi(p_Bgr).name(); }

// The items of a column list ("SELECT A, B.C, D AS E" or ", X, Y"), trimmed.
QStringList ItensSelect(const QString& p_Texto)
{
    QString t = p_Texto.trimmed();
    if (t.startsWith(QStringLiteral("SELECT"), Qt::CaseInsensitive))
        t = t.mid(6);
    // The split falls on every comma, so an item must not hold one itself: a function call with
    // two arguments would count as two columns and shift the positions of those after it.
    QStringList itens;
    for (const QString& i : t.split(QLatin1Char(','))) {
        const QString item = i.trimmed();
        // Dropping blanks lets a list open with a comma: ", X, Y" gives X and Y, with no empty
        // first item.
        if (!item.isEmpty())
            itens << item;
    }
    return itens;
}

// The name a column comes back under: the part after the alias dot, or the name after AS.
QString NomeResultado(const QString& p_Item)
{
    // The AS name is cut out first, then whatever precedes the last dot: "B.C" gives C, "D AS E"
    // gives E, and a plain "A" stays as it is.
    QString nome = p_Item;
    const qsizetype as = nome.lastIndexOf(QStringLiteral(" AS "), -1, Qt::CaseInsensitive);
    if (as >= 0)
        nome = nome.mid(as + 4);
    const qsizetype ponto = nome.lastIndexOf(QLatin1Char('.'));
    return (ponto >= 0 ? nome.mid(ponto + 1) : nome).trimmed();
}

}  // namespace

TPnlPesquisa::TPnlPesquisa(QWidget* p_Pai)
    : QFrame(p_Pai)
{
    setFrameShape(QFrame::NoFrame);
    // Without this a child widget does not paint the Window colour set in the palette below.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, CorDelphi(15588813));
    setPalette(pal);
    setFont(QFont(QStringLiteral("Verdana"), 9));
    resize(753, 24);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    FundoLabel = new QLabel(QStringLiteral(" Título"), this);
    FundoLabel->setObjectName(QStringLiteral("FundoLabel"));
    FundoLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FundoLabel->setStyleSheet(QStringLiteral("QLabel { background: %1; border: 1px solid %2; color: %3; "
                                             "font-family: Verdana; font-size: 9pt; font-weight: bold; }")
                                  .arg(Hex(15588813), Hex(13743256), Hex(5581568)));

    PesquisaComboEdit = new QLineEdit(this);
    PesquisaComboEdit->setObjectName(QStringLiteral("PesquisaComboEdit"));
    PesquisaComboEdit->setFixedSize(91, 22);
    PesquisaComboEdit->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; font-family: Verdana; "
                                                    "font-size: 9pt; font-weight: bold; border: 1px solid %1; } "
                                                    "QLineEdit:focus { background: %2; border: 1px solid %3; }")
                                         .arg(Hex(13743256), Hex(13828095), Hex(7452927)));
    BotaoConsulta = PesquisaComboEdit->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                                 QLineEdit::TrailingPosition);
    BotaoConsulta->setObjectName(QStringLiteral("BotaoConsulta"));
    BotaoConsulta->setToolTip(QStringLiteral("Consultar [F7]"));
    connect(BotaoConsulta, &QAction::triggered, this, [this] { AbreConsultaF7(); });
    // Focus changes and the F7 key are handled in eventFilter, so the edit needs no subclass.
    PesquisaComboEdit->installEventFilter(this);
    connect(PesquisaComboEdit, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Text written by DefineTextoEdit also fires this signal; m_Interno keeps it from being
        // taken for the user's typing.
        if (m_Interno)
            return;
        m_EditModificado = true;
        // An emptied field, or one with only spaces, drops its description and results at once.
        // The flag ends false, so leaving the field starts no lookup for an empty code.
        if (t.trimmed().isEmpty()) {
            PesquisaStaticText->clear();
            DefineTextoEdit(QString());
            LimpaResultados();
            m_EditModificado = false;
        }
    });
    // Codes are typed in capitals.
    connect(PesquisaComboEdit, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            // setText sends the cursor to the end, which would disturb typing in the middle of a
            // code. It does not emit textEdited, so this handler does not call itself.
            const int cursor = PesquisaComboEdit->cursorPosition();
            PesquisaComboEdit->setText(t.toUpper());
            PesquisaComboEdit->setCursorPosition(cursor);
        }
    });

    PesquisaStaticText = new QLabel(this);
    PesquisaStaticText->setObjectName(QStringLiteral("JvStaticText"));
    PesquisaStaticText->setEnabled(false);
    PesquisaStaticText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PesquisaStaticText->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; font-family: Verdana; "
                                                     "font-size: 8pt; font-weight: bold; }")
                                          .arg(Hex(15987699), Hex(7029268)));
    // Caption, code and description side by side; the caption as wide as its
    // text, and at least the width that lines up the codes of neighbouring panels.
    FundoLabel->setMinimumWidth(99);
    FundoLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    PesquisaStaticText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    PesquisaStaticText->setMinimumWidth(40);
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 1, 2, 1);
    linha->setSpacing(2);
    linha->addWidget(FundoLabel);
    linha->addWidget(PesquisaComboEdit);
    linha->addWidget(PesquisaStaticText, 1);
}

QString TPnlPesquisa::Caption() const { return FundoLabel->text(); }
void TPnlPesquisa::DefineCaption(const QString& p_Caption) { FundoLabel->setText(p_Caption); }

void TPnlPesquisa::DefineObrigatorio(TObrigatorio p_Obrigatorio)
{
    m_Obrigatorio = p_Obrigatorio;
    // Required fields show a bold caption. The change is a text replacement in the style sheet, so
    // the constructor must keep writing "font-weight: bold" with exactly this spelling and
    // spacing. Repeating the same setting changes nothing.
    QString estilo = FundoLabel->styleSheet();
    estilo.replace(p_Obrigatorio == Sim ? QStringLiteral("font-weight: normal")
                                                      : QStringLiteral("font-weight: bold"),
                   p_Obrigatorio == Sim ? QStringLiteral("font-weight: bold")
                                                      : QStringLiteral("font-weight: normal"));
    FundoLabel->setStyleSheet(estilo);
}

void TPnlPesquisa::resizeEvent(QResizeEvent* e) { QFrame::resizeEvent(e); }

void TPnlPesquisa::DefineTextoEdit(const QString& p_Texto)
{
    // The flag must be up while setText runs, because textChanged is handled inside that call.
    // Clearing m_EditModificado afterwards means that text set by the program is not looked up
    // when the focus leaves.
    m_Interno = true;
    PesquisaComboEdit->setText(p_Texto);
    m_Interno = false;
    m_EditModificado = false;
}

void TPnlPesquisa::LimpaResultados()
{
    // Values are blanked in place, so each position keeps its meaning for whoever reads it by
    // index.
    m_Chaves.fill(QString());
    m_Retornos.fill(QString());
    m_Ocultos.fill(QString());
}

QString TPnlPesquisa::ColunaDescricao() const
{
    // Column order in Consulta_F7_Select carries meaning: the first is the description, the second
    // the code. "SELECT NOME, CODIGO" gives NOME here and CODIGO in ColunaCodigo.
    const QStringList i = ItensSelect(Consulta_F7_Select);
    return i.isEmpty() ? QString() : i.at(0);
}

QString TPnlPesquisa::ColunaCodigo() const
{
    const QStringList i = ItensSelect(Consulta_F7_Select);
    return i.size() < 2 ? QString() : i.at(1);
}

QString TPnlPesquisa::TextoTabela() const
{
    QString t = Consulta_F7_From.trimmed();
    // The FROM keyword is optional. "FROM Cidade C" leaves "Cidade C", from which NomeTabela takes
    // the first word in capitals, "CIDADE".
    if (t.startsWith(QStringLiteral("FROM"), Qt::CaseInsensitive))
        t = t.mid(4);
    return t.trimmed();
}

QString TPnlPesquisa::NomeTabela() const { return TextoTabela().section(QLatin1Char(' '), 0, 0).toUpper(); }

QStringList TPnlPesquisa::ChavesDefinidas() const
{
    QStringList c;
    for (const QString* k : {&Consulta_F7_Campo_Primary_Key1, &Consulta_F7_Campo_Primary_Key2,
                             &Consulta_F7_Campo_Primary_Key3, &Consulta_F7_Campo_Primary_Key4}) {
        // The first empty key ends the list, so keys must be filled in order: a third key without
        // a second is ignored.
        if (k->isEmpty())
            break;
        c << *k;
    }
    return c;
}

QString TPnlPesquisa::ListaChaves() const
{
    QString l;
    // Each key brings its own leading comma, so the result can follow a column list directly, and
    // no keys add nothing.
    for (const QString& k : ChavesDefinidas())
        l += QStringLiteral(", ") + k;
    return l;
}

void TPnlPesquisa::PreencheResultados(const std::function<QString(const QString&)>& p_Valor)
{
    // Old values go first, since a row with fewer columns would otherwise leave some of them
    // behind.
    LimpaResultados();
    const QStringList chaves = ChavesDefinidas();
    // With no keys configured, the code column serves as the single key.
    if (chaves.isEmpty())
        m_Chaves[0] = p_Valor(NomeResultado(ColunaCodigo()));
    for (int i = 0; i < chaves.size(); ++i)
        m_Chaves[size_t(i)] = p_Valor(NomeResultado(chaves.at(i)));
    const QStringList colunas = ItensSelect(Consulta_F7_Select);
    // Results are stored by position, so in m_Retornos index 0 is the description and index 1 the
    // code. Columns after the fifteenth are not stored; the hidden ones below have the same limit.
    for (int i = 0; i < colunas.size() && i < 15; ++i)
        m_Retornos[size_t(i)] = p_Valor(NomeResultado(colunas.at(i)));
    const QStringList ocultas = ItensSelect(Consulta_F7_SelectOculto);
    for (int i = 0; i < ocultas.size() && i < 15; ++i)
        m_Ocultos[size_t(i)] = p_Valor(NomeResultado(ocultas.at(i)));
}

int TPnlPesquisa::ConsultaCodigo(const QString& p_Codigo)
{
    // Returns 1 when exactly one row matched and was shown, 0 for an empty code, 2 for several
    // rows, and -1 for none or an error. The edit and the description are blanked first and
    // refilled only for 1, so a caller that still needs the typed text must keep its own copy.
    m_ValidouCodigo = false;
    DefineTextoEdit(QString());
    PesquisaStaticText->clear();
    const QString codigo = p_Codigo.trimmed();
    if (codigo.isEmpty())
        return 0;

    // The fixed condition is inserted as written, so it must bring its own WHERE; the lookup's
    // condition then joins it with AND.
    const QString prefixo = Consulta_F7_WhereFixo.trimmed().isEmpty()
                                ? QStringLiteral(" WHERE ")
                                : QLatin1Char(' ') + Consulta_F7_WhereFixo + QStringLiteral(" AND ");
    // Cities also fetch ESTADO, which is appended to the description below to tell cities of the
    // same name apart.
    const bool cidade = NomeTabela() == QLatin1String("CIDADE");
    // Consulta_F7_SelectOculto follows the other columns with only a space between, so it must
    // start with its own comma, as in ", X, Y".
    const QString inicio = Consulta_F7_Select + (cidade ? QStringLiteral(", ESTADO") : QString()) + ListaChaves() +
                           QLatin1Char(' ') + Consulta_F7_SelectOculto + QLatin1Char(' ') + Consulta_F7_From;
    const QString codigoColuna = ColunaCodigo();
    const QString descricaoColuna = ColunaDescricao();
    QString sql = inicio + prefixo + codigoColuna + QStringLiteral(" = ") + QuotedStr(codigo);
    // The code of the record being edited is looked up without the fixed condition, so it is still
    // found when that condition would now exclude it.
    if (!CodigoEdicao.isEmpty() && codigo == CodigoEdicao)
        sql = inicio + QStringLiteral(" WHERE ") + codigoColuna + QStringLiteral(" = ") + QuotedStr(CodigoEdicao);
    const bool cartorios = TextoTabela().compare(QLatin1String("SP_CONSULTACARTORIOSP"), Qt::CaseInsensitive) == 0;
    // With tag 0, a text that is not all digits is taken as the start of a description: "SAO"
    // searches LIKE 'SAO%', and "%SAO" from the second try in PesquisaCodigo searches LIKE
    // '%SAO%'. For SP_CONSULTACARTORIOSP a six-digit text goes this way too. With another tag the
    // text is always matched against the code column.
    if (Tag(PesquisaComboEdit) == 0 && (!SomenteNumeros(codigo) || (cartorios && codigo.size() == 6))) {
        const QString padrao = QuotedStr(codigo + QLatin1Char('%'));
        // In parentheses, so that the city alternative stays inside the fixed WHERE.
        sql = inicio + prefixo + QLatin1Char('(') + descricaoColuna + QStringLiteral(" LIKE ") + padrao +
              (cartorios ? QStringLiteral(" OR CIDADE LIKE ") + padrao : QString()) + QLatin1Char(')');
    }

    TDataSetMemoria ds;
    try {
        // A connection set on the panel takes precedence over the application's own server.
        TDMServer* servidor = Consulta_F7_LocalConnection ? Consulta_F7_LocalConnection : DMServer();
        if (!servidor)
            throw std::runtime_error("Servidor não disponível.");
        if (!servidor->ConexaoLocalAtiva())
            servidor->AbreConexaoLocal();
        ds.DefineServidor(servidor);
        ds.DefineNomeProvedor(QStringLiteral("DSPConsultaF7"));
        ds.DefineTextoComando(sql);
        ds.Abre();
    } catch (const std::exception& erro) {
        // The statement goes to the log, not before the clerk.
        GravaLog(QStringLiteral("TPnlPesquisa ConsultaCodigo - ") + sql, QStringLiteral("S"));
        CaixaMensagemSistema(QStringLiteral("Erro ocorrido:\r\n") + QString::fromUtf8(erro.what()),
                             QStringLiteral("DUXOR"), MSG_ERRO);
        // An error gives the same answer as no match, so PesquisaCodigo goes on to its next step
        // in both cases.
        return -1;
    }
    const int linhas = ds.QuantidadeRegistros();
    if (linhas == 0)
        return -1;
    // Several matches fill nothing; the choice is left to the search window.
    if (linhas > 1)
        return 2;
    ds.Primeiro();
    auto valor = [&ds](const QString& p_Coluna) {
        const TCampoMemoria* c = ds.ProcuraCampo(p_Coluna);
        // A column absent from the result reads as an empty text instead of failing.
        return c ? c->ComoTexto() : QString();
    };
    m_ValidouCodigo = true;
    // The edit receives the code from the row, not what was typed, so a search by description also
    // ends with a code in the field.
    DefineTextoEdit(valor(NomeResultado(codigoColuna)));
    PreencheResultados(valor);
    QString descricao = valor(NomeResultado(descricaoColuna)).trimmed();
    if (TextoTabela().compare(QLatin1String("CIDADE"), Qt::CaseInsensitive) == 0)
        descricao += QStringLiteral(" - ") + valor(QStringLiteral("ESTADO"));
    PesquisaStaticText->setText(descricao);
    return 1;
}

void TPnlPesquisa::PesquisaCodigo(bool p_DeMostraDados)
{
    // Read before ConsultaCodigo, which blanks the edit.
    const QString codigo = PesquisaComboEdit->text();
    const int r = ConsultaCodigo(codigo);
    if (r != 1 && !p_DeMostraDados) {
        QString tentado = codigo;
        bool achou = false;
        // The second try looks for the text anywhere in the description: "SILVA" becomes "%SILVA",
        // hence LIKE '%SILVA%'. It is skipped after several matches, which a wider pattern could
        // not narrow, and when the user already typed a "%".
        if (r != 2 && !codigo.contains(QLatin1Char('%'))) {
            tentado = QLatin1Char('%') + codigo.trimmed();
            achou = ConsultaCodigo(tentado) == 1;
        }
        if (!achou) {
            // The text goes back into the edit because AbreConsultaF7 builds the window's filter
            // from it.
            DefineTextoEdit(tentado);
            AbreConsultaF7();
        }
    }
}

void TPnlPesquisa::MostraDados(const QString& p_Valor)
{
    DefineTextoEdit(p_Valor);
    // A lookup that finds nothing does not touch the keys, so those of the previous record are
    // cleared here.
    m_Chaves.fill(QString());
    if (p_Valor.isEmpty()) {
        PesquisaStaticText->clear();
        return;
    }
    try {
        // Passing true keeps this to a single lookup: showing a stored record never opens the
        // search window.
        PesquisaCodigo(true);
    } catch (...) {
        // A stored code that cannot be shown leaves the description empty.
        PesquisaStaticText->clear();
    }
}

void TPnlPesquisa::AbreConsultaF7()
{
    const std::pair<const char*, const QString*> exigidas[] = {
        {"Consulta_F7_TituloJanela", &Consulta_F7_TituloJanela},
        {"Consulta_F7_CabecalhoGrid", &Consulta_F7_CabecalhoGrid},
        {"Consulta_F7_Select", &Consulta_F7_Select},
        {"Consulta_F7_From", &Consulta_F7_From}};
    // The first blank property is named to the user and nothing opens, since no window could be
    // built without these four.
    for (const auto& [nome, valor] : exigidas)
        if (valor->trimmed().isEmpty()) {
            CaixaMensagemSistema(QStringLiteral("Propriedade: ") + QLatin1String(nome) + QStringLiteral("   nao informada"),
                                 QStringLiteral("DUXOR"), MSG_INFORMACAO);
            return;
        }
    QString whereFixo = Consulta_F7_WhereFixo;
    // The OR widens the fixed condition so that the record being edited can appear in the list
    // too.
    if (!CondicaoEdicao.isEmpty())
        whereFixo += QStringLiteral(" OR ") + CondicaoEdicao;
    m_ValidouCodigo = true;

    std::unique_ptr<QWidget> janela(CriaFormularioPorClasse(QStringLiteral("TFrmConsulta")));
    auto* consulta = qobject_cast<TFrmConsulta*>(janela.get());
    // The window is created by class name; this covers both a class that gave no window and one of
    // another type.
    if (!consulta)
        throw EClasseNaoEncontrada(QStringLiteral("TFrmConsulta"));
    // The flags are passed along because setParent without them would turn the window into a
    // widget embedded in its parent. A panel that is its own top-level window has no owner to
    // give. The unique_ptr still destroys the window on return.
    if (QWidget* dono = window(); dono && dono != this)
        consulta->setParent(dono, consulta->windowFlags());
    consulta->setWindowTitle(QStringLiteral("Consulta - ") + Consulta_F7_TituloJanela);

    QStringList titulos;
    int n = 0;
    // Captions are numbered by position: "Nome, Código" becomes COLUNA_1=Nome and COLUNA_2=Código,
    // so their order must follow the selected columns.
    for (const QString& t : Consulta_F7_CabecalhoGrid.split(QLatin1Char(',')))
        titulos << QStringLiteral("COLUNA_%1=%2").arg(++n).arg(t.trimmed());
    consulta->JvMultiStrHolderConsulta->AdicionaItem(QStringLiteral("TITULO GRID"), titulos);
    n = 0;
    if (!Consulta_F7_PropriedadeCampos.isEmpty())
        for (const QString& entrada : Consulta_F7_PropriedadeCampos.split(QLatin1Char('|'))) {
            // Each entry is alignment@size@mask, and parts left out become empty: "E@40|D@10@000"
            // gives CAMPO_1 no mask and CAMPO_2 the mask 000.
            const QStringList partes = entrada.split(QLatin1Char('@'));
            consulta->JvMultiStrHolderPropriedadeCampos->AdicionaItem(
                QStringLiteral("CAMPO_%1").arg(++n),
                {QStringLiteral("ALINHAMENTO=") + partes.value(0), QStringLiteral("TAMANHO=") + partes.value(1),
                 QStringLiteral("MASCARA=") + partes.value(2)});
        }

    QString filtro = Consulta_F7_WhereFiltro;
    const QString texto = PesquisaComboEdit->text().trimmed();
    // A filter configured on the panel wins over the typed text.
    if (filtro.isEmpty() && !texto.isEmpty()) {
        const bool digitos = SomenteNumeros(texto);
        const int tag = Tag(PesquisaComboEdit);
        const QString como = ColunaDescricao() + QStringLiteral(" LIKE ") + QuotedStr(texto + QLatin1Char('%'));
        // Digits with tag 0, or a text with other characters under tag 1, may be a code, so both
        // columns are tried: "12" with tag 0 gives CODIGO = '12' OR NOME LIKE '12%'. Other texts
        // search the description alone.
        const QString condicao = (digitos && tag == 0) || (!digitos && tag == 1)
                                     ? ColunaCodigo() + QStringLiteral(" = ") + QuotedStr(texto) + QStringLiteral(" OR ") + como
                                     : como;
        // The filter opens the WHERE only when no fixed condition did. The parentheses keep its OR
        // from escaping the AND.
        filtro = (whereFixo.trimmed().isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
                 QLatin1Char('(') + condicao + QLatin1Char(')');
    }
    QStringList sql{QStringLiteral("SELECT=") + Consulta_F7_Select + Consulta_F7_SelectOculto,
                    QStringLiteral("FROM=") + Consulta_F7_From, QStringLiteral("WHERE_FIXO=") + whereFixo,
                    QStringLiteral("WHERE_FILTRO=") + filtro, QStringLiteral("ORDER_BY=") + Consulta_F7_OrderBy};
    // The keys travel apart from the column list, and only for ordinary tables.
    if (TabelaEspecial == TTabelaEspecial::tbeNenhuma)
        sql << QStringLiteral("PRIMARY_KEY=") + ListaChaves();
    consulta->JvMultiStrHolderConsulta->AdicionaItem(QStringLiteral("SQL SELECT"), sql);

    // A handler, when set, takes the place of the modal call. It must return only after the user
    // has finished, because the window's tag is read right after it.
    if (ExibeJanelaConsulta)
        ExibeJanelaConsulta(*consulta);
    else
        consulta->exec();

    // Tag 1 means a row was chosen, and it is read from the current record of the window's dataset
    // while the window still exists.
    if (Tag(consulta) == 1) {
        TDataSetMemoria& ds = consulta->CDSConsulta();
        auto valor = [&ds](const QString& p_Coluna) {
            const TCampoMemoria* c = ds.ProcuraCampo(p_Coluna);
            return c ? c->ComoTexto() : QString();
        };
        const QString codigo = valor(NomeResultado(ColunaCodigo()));
        // The mask affects only the text shown; PreencheResultados stores the values unmasked.
        DefineTextoEdit(Consulta_F7_Mascara.isEmpty() ? codigo : AplicaMascaraEdicao(Consulta_F7_Mascara, codigo));
        QString descricao = valor(NomeResultado(ColunaDescricao())).trimmed();
        if (NomeTabela() == QLatin1String("CIDADE"))
            descricao += QStringLiteral(" - ") + valor(QStringLiteral("ESTADO"));
        PesquisaStaticText->setText(descricao);
        PreencheResultados(valor);
        m_ValidouCodigo = true;
        Modificado = true;
    } else if (PesquisaStaticText->text().isEmpty()) {
        DefineTextoEdit(QString());
        PesquisaComboEdit->setProperty("HelpKeyword", QString());
        PesquisaStaticText->clear();
    }
}

bool TPnlPesquisa::eventFilter(QObject* o, QEvent* e)
{
    if (o == PesquisaComboEdit) {
        switch (e->type()) {
        case QEvent::FocusIn:
            // Reset on entry, so that Modificado tells whether this visit to the field changed it.
            Modificado = false;
            break;
        case QEvent::FocusOut:
            // Only typed changes are looked up. ConsultaCodigo starts by clearing m_EditModificado
            // through DefineTextoEdit, so focus moves caused by a message box or the search window
            // do not start a second lookup.
            if (m_EditModificado) {
                Modificado = true;
                PesquisaCodigo(false);
            }
            break;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_F7) {
                AbreConsultaF7();
                // F7 is consumed here; the other keys and the focus events still reach the edit.
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(o, e);
}
