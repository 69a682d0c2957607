/*
 * Lays out a dataset as a paged report and draws it, or writes its rows to a spreadsheet or a web
 * page. Printing has two passes: Prepara measures the device and distributes bands over m_Paginas,
 * then DesenhaPagina walks one page's bands and paints them. Both passes take their heights from
 * the same functions, so a change to one measure has to reach the other. Rows are numbered in
 * report order and turned into dataset rows by LinhaDados at the moment a value is read. The
 * spreadsheet and web exports skip the paging and read rows directly.
 */
#include "shell/relatorios/Relatorio.h"
#include "core/data/DataSetMemoria.h"
#include "core/state/UsuarioLogado.h"

#include <QDateTime>
#include <QFile>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStringEncoder>

#include <xlsxwriter.h>

namespace {

// Band heights in millimetres.
constexpr double MM_CABECALHO = 24.0;
constexpr double MM_COLUNAS = 7.0;
constexpr double MM_DETALHE = 5.5;
constexpr double MM_LINHA_EXTRA = 3.8;  // each further text line of a detail
constexpr double MM_GRUPO = 7.5;
constexpr double MM_RODAPE_GRUPO = 6.5;
constexpr double MM_RODAPE = 12.0;
constexpr double MM_SUBTITULO = 6.0;
constexpr double MM_ESPACO_FICHA = 2.5;

QFont FonteNormal() { return QFont(QStringLiteral("DejaVu Sans"), 8); }

// The words of a text in lines no wider than p_Largura; a word wider than a line is cut.
QStringList QuebraLinhas(const QString& p_Texto, const QFontMetrics& p_Metricas, int p_Largura)
{
    // Each paragraph yields at least one line, so blank lines in the text survive as empty
    // strings. Words are joined greedily while the measured line still fits.
    QStringList linhas;
    const QString texto = QString(p_Texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& paragrafo : texto.split(QLatin1Char('\n'))) {
        QString atual;
        for (QString palavra : paragrafo.split(QLatin1Char(' '))) {
            const QString tentativa = atual.isEmpty() ? palavra : atual + QLatin1Char(' ') + palavra;
            if (p_Metricas.horizontalAdvance(tentativa) <= p_Largura) {
                atual = tentativa;
                continue;
            }
            if (!atual.isEmpty())
                linhas << atual;
            // Takes the longest prefix that fits, but at least one character, so the loop advances
            // even when the width is smaller than a letter. If three characters fit, "abcdefgh"
            // gives "abc" and "def", and "gh" stays open for the next word to join.
            while (palavra.size() > 1 && p_Metricas.horizontalAdvance(palavra) > p_Largura) {
                int n = palavra.size() - 1;
                while (n > 1 && p_Metricas.horizontalAdvance(palavra.left(n)) > p_Largura)
                    --n;
                linhas << palavra.left(n);
                palavra = palavra.mid(n);
            }
            atual = palavra;
        }
        linhas << atual;
    }
    return linhas;
}

const QColor COR_SOMBRA(235, 235, 235);
const QColor COR_GRUPO(210, 220, 235);

}  // namespace

// The sizes of one layout in the pixels of one device, valid just for the device and orientation
// they were taken from. Imprime therefore takes them again after Prepara, which may have turned
// the page.
struct TRelatorio::TMedidas {
    double pxmm = 1.0;
    int largura = 0, altura = 0;
    int cabecalho = 0, colunas = 0, detalhe = 0, grupo = 0, rodapeGrupo = 0, rodape = 0;
    int linhaTexto = 0, espacoFicha = 0, subtitulo = 0;
    int margem = 0;
    int gruposColunas = 0;  // the row of titles over several columns
    // Each column's left and width, and its title in the lines it prints.
    std::vector<QRect> colunasX;
    std::vector<QStringList> titulos;
    QFontMetrics normal{QFont()}, negrito{QFont()};
    // What remains for bands once the fixed parts of the page are taken off. Medidas sets the
    // parts a report does not use to zero, which hands their room to the body.
    int CorpoDisponivel() const { return altura - cabecalho - colunas - rodape; }
    int AlturaBanda(TTipoBanda t) const
    {
        switch (t) {
        case TTipoBanda::Grupo: return grupo;
        case TTipoBanda::RodapeGrupo: return rodapeGrupo;
        // The summary and the "no information" line share the height of a detail.
        default: return detalhe;
        }
    }
};

QString NomeArquivoRelatorio(const QString& p_Titulo)
{
    // Makes a title usable as a file name: "Contas: a Pagar" becomes "Contas_a_Pagar". Accents are
    // kept, and a title made up only of removed characters comes back empty.
    QString nome = p_Titulo.trimmed();
    nome.remove(QLatin1Char('\r'));
    nome.remove(QLatin1Char('\n'));
    nome.replace(QLatin1Char(' '), QLatin1Char('_'));
    // A title such as "Entradas/Saídas" would otherwise name a folder.
    nome.remove(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]")));
    return nome;
}

TRelatorio::TRelatorio(TDefinicaoRelatorio p_Definicao)
    : definicao(std::move(p_Definicao))
{
}

void TRelatorio::PreencheCabecalho()
{
    MmEmpresa = TEmpresaRelatorio::Nome;
    PctrLogotipo = TEmpresaRelatorio::Logotipo;
}

void TRelatorio::PreencheRodape()
{
    // The time and the user are fixed when this runs, not when a page is painted, so the pages of
    // one report show the same stamp.
    MmTextoRodape = QStringLiteral("Sistema DUXOR - ") + MmTituloRelatorio();
    MmTituloRodape = QStringLiteral("Impresso em: ") +
                     QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
                     QStringLiteral(" por ") + TUsuarioLogado::NomeLogin;
}

int TRelatorio::NumeroLinhas() const
{
    if (!dados || !dados->Ativo())
        return 0;
    // An order list, when there is one, decides both the sequence and the number of rows. With {4,
    // 0, 2} the report has three rows and its row 0 reads dataset row 4. An empty list means the
    // dataset's own order.
    return ordemLinhas.empty() ? dados->QuantidadeRegistros() : int(ordemLinhas.size());
}

int TRelatorio::LinhaDados(int p_Linha) const
{
    // The index must be below NumeroLinhas when an order list is in use, because at() throws
    // beyond its end.
    return ordemLinhas.empty() ? p_Linha : ordemLinhas.at(size_t(p_Linha));
}

QString TRelatorio::TextoFicha(int p_Linha, const TCampoFicha& p_Campo) const
{
    // The function receives a dataset row, already translated, while TextoCelula receives the
    // report row and translates it itself. Translating before calling TextoCelula would apply the
    // order twice.
    return p_Campo.valor ? p_Campo.valor(LinhaDados(p_Linha)) : TextoCelula(p_Linha, p_Campo.campo);
}

QStringList TRelatorio::LinhasTexto(QPagedPaintDevice& p_Dispositivo, const TMedidas& m, int p_Linha) const
{
    if (!definicao.ficha || !definicao.ficha->texto)
        return {};
    QString texto = definicao.ficha->texto(LinhaDados(p_Linha));
    if (texto.isEmpty())
        return {};
    if (definicao.ficha->rotuloNoTexto)
        texto = definicao.ficha->rotuloTexto + QStringLiteral(": ") + texto;
    // The same 1.5 mm on both sides that DesenhaPagina leaves around the text, so lines wrapped
    // here fit when they are drawn.
    const int margem = int(m.pxmm * 1.5);
    return QuebraLinhas(texto, QFontMetrics(FonteNormal(), &p_Dispositivo), m.largura - 2 * margem);
}

int TRelatorio::AlturaBanda(const TMedidas& m, const TBanda& b) const
{
    // A detail carries the height measured when it was placed, since wrapped cells make it vary
    // from row to row.
    if (b.tipo == TTipoBanda::Detalhe && b.altura > 0)
        return b.altura;
    if (b.tipo != TTipoBanda::Ficha)
        return m.AlturaBanda(b.tipo);
    // A long card is split into several bands. The labelled lines count just in the band that has
    // comCampos, and the text counts by its slice: textoDe 10 and textoAte 25 add fifteen lines.
    const int campos = b.comCampos ? AlturaCamposFicha(m, b.linha) : 0;
    return campos + (b.textoAte - b.textoDe) * m.linhaTexto + m.espacoFicha;
}

// A value in the lines of its cell: every line it holds, each wrapped to the width.
static QStringList LinhasCelula(const QString& p_Texto, const QFontMetrics& p_Metricas, int p_Largura)
{
    if (p_Texto.isEmpty())
        return {QString()};
    // A long label can leave no room at all for its value. The floor of one pixel then makes the
    // value wrap one character to a line.
    return QuebraLinhas(p_Texto, p_Metricas, qMax(1, p_Largura));
}

int TRelatorio::AlturaLinhas(const TMedidas& m, int p_Linhas) const
{
    // m.detalhe already has room for linhasDetalhe lines, so just the lines beyond that add
    // height. With linhasDetalhe 2, a cell of five lines adds three line spacings and a cell of
    // one line adds none.
    return m.detalhe + qMax(0, p_Linhas - qMax(1, definicao.linhasDetalhe)) * m.normal.lineSpacing();
}

QRect TRelatorio::CelulaFicha(const TMedidas& m, const std::vector<TCampoFicha>& p_Linha, size_t p_Campo) const
{
    // Fields share the line in proportion to their weights, and a weight below 1 counts as 1. On a
    // width of 1000, weights 1 and 3 give cells at 0 and 250, 250 and 750 wide before the margins
    // come off. The rectangle starts at y 0, and the caller moves it into place.
    int soma = 0;
    for (const TCampoFicha& c : p_Linha)
        soma += qMax(1, c.largura);
    int x = 0;
    for (size_t i = 0; i < p_Campo; ++i)
        x += m.largura * qMax(1, p_Linha[i].largura) / qMax(1, soma);
    const int w = m.largura * qMax(1, p_Linha[p_Campo].largura) / qMax(1, soma);
    return QRect(x + m.margem, 0, w - 2 * m.margem, m.detalhe);
}

QStringList TRelatorio::LinhasValorFicha(const TMedidas& m, int p_Linha, const std::vector<TCampoFicha>& p_Campos,
                                         size_t p_Campo) const
{
    const QRect celula = CelulaFicha(m, p_Campos, p_Campo);
    // The label is drawn in bold, so it is measured in bold; the value wraps in the width that is
    // left. DesenhaPagina starts the value at this same offset.
    const int rotulo = m.negrito.horizontalAdvance(p_Campos[p_Campo].rotulo + QLatin1Char(' '));
    return LinhasCelula(TextoFicha(p_Linha, p_Campos[p_Campo]), m.normal, celula.width() - rotulo);
}

int TRelatorio::AlturaLinhaFicha(const TMedidas& m, int p_Linha, const std::vector<TCampoFicha>& p_Campos) const
{
    // The value with the most lines sets the height of the whole card line, so its neighbours
    // never overlap the line below.
    int linhas = 1;
    for (size_t i = 0; i < p_Campos.size(); ++i)
        linhas = qMax(linhas, int(LinhasValorFicha(m, p_Linha, p_Campos, i).size()));
    return m.detalhe + (linhas - 1) * m.normal.lineSpacing();
}

int TRelatorio::AlturaCamposFicha(const TMedidas& m, int p_Linha) const
{
    int h = 0;
    for (const std::vector<TCampoFicha>& linha : definicao.ficha->linhas)
        h += AlturaLinhaFicha(m, p_Linha, linha);
    return h;
}

int TRelatorio::AlturaDetalhe(const TMedidas& m, int p_Linha) const
{
    int linhas = 1;
    // Measures cells with the width and font that DesenhaPagina uses. If the two differed, wrapped
    // text would spill out of its band or leave a gap.
    for (size_t i = 0; i < definicao.colunas.size() && i < m.colunasX.size(); ++i)
        linhas = qMax(linhas, int(LinhasCelula(TextoColuna(p_Linha, definicao.colunas[i]), m.normal,
                                               m.colunasX[i].width() - 2 * m.margem)
                                      .size()));
    return AlturaLinhas(m, linhas);
}

bool TRelatorio::TemCabecalhoGrupo(int p_Linha) const
{
    // A group with a blank value gets a header only when the definition has a text to show in its
    // place. The definition must have a group when this is called.
    return !TextoCelula(p_Linha, definicao.grupo->campo).trimmed().isEmpty() || !definicao.grupo->textoVazio.isEmpty();
}

QString TRelatorio::TextoTotalGrupo(int p_Linha, int p_Contagem) const
{
    const QString formato = definicao.grupo->textoTotal.isEmpty() ? QStringLiteral("Total: %2") : definicao.grupo->textoTotal;
    // Plain replacement lets a format use either marker alone. QString::arg fills the
    // lowest-numbered marker first, so "Total: %2" would receive the group's value there instead
    // of the count. With 12 rows the default reads "Total: 12".
    return QString(formato).replace(QStringLiteral("%1"), TextoCelula(p_Linha, definicao.grupo->campo))
        .replace(QStringLiteral("%2"), QString::number(p_Contagem));
}

QString TRelatorio::NomeArquivo() const { return NomeArquivoRelatorio(MmTituloRelatorio()); }

QString TRelatorio::TextoColuna(int p_Linha, const TColunaRelatorio& p_Coluna) const
{
    return p_Coluna.valor ? p_Coluna.valor(LinhaDados(p_Linha)) : TextoCelula(p_Linha, p_Coluna.campo);
}

QString TRelatorio::TextoCelula(int p_Linha, const QString& p_Campo) const
{
    if (!dados)
        return QString();
    // An unknown field gives empty text rather than an error, so a report may name a column its
    // dataset lacks.
    const TCampoMemoria* campo = dados->ProcuraCampo(p_Campo);
    if (!campo)
        return QString();
    return campo->TextoExibicaoDe(dados->ValorEm(LinhaDados(p_Linha), campo->Indice()));
}

TRelatorio::TMedidas TRelatorio::Medidas(QPagedPaintDevice& p_Dispositivo) const
{
    TMedidas m;
    const int dpi = p_Dispositivo.logicalDpiY();
    m.pxmm = dpi / 25.4;
    // The printable area without the page margins. Drawing coordinates start at its corner, so no
    // margin is added later.
    const QRect area = p_Dispositivo.pageLayout().paintRectPixels(dpi);
    m.largura = area.width();
    m.altura = area.height();
    // Rounds to the nearest pixel. At 300 dpi there are about 11.81 pixels to a millimetre, so the
    // 5.5 mm of a detail become 65.
    auto px = [&](double mm) { return int(mm * m.pxmm + 0.5); };
    m.cabecalho = px(MM_CABECALHO);
    m.colunas = px(MM_COLUNAS);
    m.detalhe = px(MM_DETALHE + MM_LINHA_EXTRA * (qMax(1, definicao.linhasDetalhe) - 1));
    m.grupo = px(MM_GRUPO);
    m.rodapeGrupo = px(MM_RODAPE_GRUPO);
    m.rodape = px(MM_RODAPE);
    m.espacoFicha = px(MM_ESPACO_FICHA);
    m.linhaTexto = QFontMetrics(FonteNormal(), &p_Dispositivo).lineSpacing();
    if (!definicao.bandaTitulo)
        m.cabecalho = 0;
    // The subtitle sits at the bottom of the header and adds its own height, so it prints even
    // when the title band is switched off.
    if (!definicao.subtitulo.isEmpty()) {
        m.subtitulo = px(MM_SUBTITULO);
        m.cabecalho += m.subtitulo;
    }
    m.margem = int(m.pxmm * 1.5);
    QFont negrito = FonteNormal();
    negrito.setBold(true);
    m.normal = QFontMetrics(FonteNormal(), &p_Dispositivo);
    m.negrito = QFontMetrics(negrito, &p_Dispositivo);
    // Each column gets its share of the width, but never less than the
    // longest word of its title: the others give up their spare room.
    int soma = 0;
    for (const TColunaRelatorio& c : definicao.colunas)
        soma += qMax(1, c.largura);
    std::vector<int> larguras, minimos;
    int falta = 0, folga = 0;
    for (const TColunaRelatorio& c : definicao.colunas) {
        // The share by weight, tested against the minimum the title needs. falta adds up what the
        // narrow columns lack and folga what the wide ones can spare.
        const int w = soma ? m.largura * qMax(1, c.largura) / soma : 0;
        int minimo = 0;
        if (definicao.titulosColunasVisiveis)
            for (const QString& palavra : c.titulo.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                minimo = qMax(minimo, m.negrito.horizontalAdvance(palavra) + 2 * m.margem + 2);
        larguras.push_back(w);
        minimos.push_back(minimo);
        falta += qMax(0, minimo - w);
        folga += qMax(0, w - minimo);
    }
    const int cede = qMin(falta, folga);
    int x = 0;
    for (size_t i = 0; i < larguras.size(); ++i) {
        int w = larguras[i];
        // Three equal columns on 300 start at 100 each. With minimums 130, 60 and 80, falta is 30
        // and folga 60, so the first grows to 130 and the others give up half their spare room,
        // ending at 80 and 90, and the sum stays 300. A positive cede implies a positive folga, so
        // the division never meets zero, and the 64-bit product cannot overflow.
        if (cede > 0)
            w = w < minimos[i] ? minimos[i] : w - int(qint64(w - minimos[i]) * cede / folga);
        m.colunasX.emplace_back(x, 0, w, 0);
        x += w;
    }
    // A title longer than its column goes on as many lines as it needs.
    int linhasTitulo = 1;
    for (size_t i = 0; i < definicao.colunas.size(); ++i) {
        m.titulos.push_back(
            QuebraLinhas(definicao.colunas[i].titulo.trimmed(), m.negrito, m.colunasX[i].width() - 2 * m.margem));
        linhasTitulo = qMax(linhasTitulo, int(m.titulos.back().size()));
    }
    // The header row grows to hold the title with the most lines, plus 2 mm, and does not go below
    // its standard height.
    m.colunas = qMax(m.colunas, linhasTitulo * m.negrito.lineSpacing() + px(2.0));
    if (!definicao.gruposColunas.empty()) {
        m.gruposColunas = px(MM_COLUNAS) / 2 + px(MM_COLUNAS) / 2;
        m.colunas += m.gruposColunas;
    }
    // Cards print their own labels beside the values, so they have no column header and the body
    // starts right below the page header.
    if (definicao.ficha)
        m.colunas = 0;
    if (definicao.rodape == TDefinicaoRelatorio::TRodape::Nenhum)
        m.rodape = 0;
    return m;
}

int TRelatorio::Prepara(QPagedPaintDevice& p_Dispositivo)
{
    QPageLayout layout = p_Dispositivo.pageLayout();
    // The orientation is set before measuring, because it swaps the width and height that the
    // whole layout depends on.
    if (layout.orientation() != definicao.orientacao) {
        layout.setOrientation(definicao.orientacao);
        p_Dispositivo.setPageLayout(layout);
    }
    const TMedidas m = Medidas(p_Dispositivo);
    // Starts with one empty page, so a report with no bands still counts one page.
    m_Paginas.assign(1, {});
    int usado = 0;
    const TCampoMemoria* campoGrupo =
        definicao.grupo && dados ? dados->ProcuraCampo(definicao.grupo->campo) : nullptr;
    const bool cabecalhoGrupo = campoGrupo && definicao.grupo->cabecalho;
    QVariant valorGrupo;
    int inicioGrupo = -1;
    bool dentroDoGrupo = false;  // the group's header is placed and its footer is not
    auto novaPagina = [&] {
        // Reports how many pages are complete so far; the call at the end of Prepara reports the
        // total.
        if (aoPrimeiroPasso)
            aoPrimeiroPasso(int(m_Paginas.size()));
        m_Paginas.emplace_back();
        usado = 0;
        // A group that runs over the page gets its header again at the top. The repeated band
        // points to the group's first row, from which the drawing reads the value.
        if (dentroDoGrupo && cabecalhoGrupo && definicao.grupo->repeteCabecalho) {
            if (TemCabecalhoGrupo(inicioGrupo)) {
                m_Paginas.back().push_back({TTipoBanda::Grupo, inicioGrupo});
                usado += m.grupo;
            }
        }
    };
    auto poe = [&](const TBanda& b, int p_Reserva) {
        const int h = AlturaBanda(m, b);
        // A band moves to a new page when it does not fit, except on a page with nothing on it
        // yet. Without that exception a band taller than the body would leave an empty page
        // behind. p_Reserva asks for room below the band but does not use it up.
        if (usado > 0 && usado + h + p_Reserva > m.CorpoDisponivel())
            novaPagina();
        m_Paginas.back().push_back(b);
        usado += h;
    };

    const int linhas = NumeroLinhas();
    m_TextosFicha.assign(definicao.ficha ? linhas : 0, {});
    // A card starts a page when its labelled lines and its first text line do
    // not fit; its text goes on over the next pages as far as it runs.
    auto PoeFicha = [&](int p_Linha) {
        // The wrapped text is kept by report row because the bands store just line ranges into it,
        // and DesenhaPagina reads the lines from here.
        m_TextosFicha[p_Linha] = LinhasTexto(p_Dispositivo, m, p_Linha);
        const int total = int(m_TextosFicha[p_Linha].size());
        TBanda b{TTipoBanda::Ficha, p_Linha};
        const int minimo = AlturaCamposFicha(m, p_Linha) + (total > 0 ? m.linhaTexto : 0) + m.espacoFicha;
        if (usado > 0 && usado + minimo > m.CorpoDisponivel())
            novaPagina();
        int de = 0;
        do {
            const int campos = b.comCampos ? AlturaCamposFicha(m, p_Linha) : 0;
            const int livre = m.CorpoDisponivel() - usado - campos - m.espacoFicha;
            const int cabem = qMax(1, m.linhaTexto > 0 ? livre / m.linhaTexto : total);
            b.textoDe = de;
            b.textoAte = qMin(total, de + cabem);
            m_Paginas.back().push_back(b);
            usado += AlturaBanda(m, b);
            de = b.textoAte;
            if (de < total) {
                novaPagina();
                // The continuation carries text alone, which leaves more room for it. The do-while
                // still places one band for a card that has no text.
                b.comCampos = false;
            }
        } while (de < total);
    };
    if (linhas == 0) {
        if (!definicao.textoNenhumaInfo.isEmpty())
            poe({TTipoBanda::NenhumaInfo}, 0);
    }
    int contagem = 0;
    int sombra = 0;
    auto fechaGrupo = [&] {
        // The footer is placed while dentroDoGrupo is still true, so a footer pushed to a new page
        // has its group's header above it. Clearing the flag afterwards keeps the closed group's
        // header off the next page. Before the first group inicioGrupo is -1 and there is nothing
        // to total.
        if (inicioGrupo >= 0 && definicao.grupo->rodapeTotal)
            poe({TTipoBanda::RodapeGrupo, inicioGrupo, contagem}, 0);
        dentroDoGrupo = false;
    };
    for (int i = 0; i < linhas; ++i) {
        if (definicao.paginaPorLinha && i > 0)
            novaPagina();
        if (campoGrupo) {
            const QVariant v = dados->ValorEm(LinhaDados(i), campoGrupo->Indice());
            // Groups are runs of equal neighbouring values, compared raw and not as displayed. The
            // rows must therefore come ordered by the group field: A, A, B, A makes three groups
            // with totals 2, 1 and 1.
            if (inicioGrupo < 0 || v != valorGrupo) {
                fechaGrupo();
                if (inicioGrupo >= 0 && definicao.grupo->quebraPagina && usado > 0)
                    novaPagina();
                valorGrupo = v;
                inicioGrupo = i;
                contagem = 0;
                sombra = 0;
                // Adds up header, rows and footer before placing any of them. The group moves to a
                // new page only when it does not fit here but would fit on a page of its own; a
                // longer one starts where it is, since moving it would not keep it whole.
                if (definicao.grupo->mantemJunto && !definicao.ficha && usado > 0) {
                    int altura = cabecalhoGrupo && TemCabecalhoGrupo(i) ? m.grupo : 0;
                    int fim = i;
                    for (; fim < linhas && dados->ValorEm(LinhaDados(fim), campoGrupo->Indice()) == v; ++fim)
                        altura += AlturaDetalhe(m, fim);
                    if (definicao.grupo->rodapeTotal)
                        altura += AlturaBanda(m, {TTipoBanda::RodapeGrupo, i, fim - i});
                    if (usado + altura > m.CorpoDisponivel() && altura <= m.CorpoDisponivel())
                        novaPagina();
                }
                // A group header never stands alone at the foot of a page.
                if (cabecalhoGrupo && TemCabecalhoGrupo(i))
                    poe({TTipoBanda::Grupo, i}, m.detalhe);
                dentroDoGrupo = true;
            }
        }
        if (definicao.ficha)
            PoeFicha(i);
        else
        {
            // The shading count restarts with each group, so a group's first detail is plain and
            // its second shaded.
            TBanda b{TTipoBanda::Detalhe, i, 0, definicao.sombreamentoAlternado && (sombra++ % 2 == 1)};
            // The height is stored in the band so that paging and drawing use the same number
            // without wrapping the cells again.
            b.altura = AlturaDetalhe(m, i);
            poe(b, 0);
        }
        ++contagem;
    }
    if (campoGrupo)
        fechaGrupo();
    if (!definicao.resumo.isEmpty())
        poe({TTipoBanda::Resumo}, 0);
    if (aoPrimeiroPasso)
        aoPrimeiroPasso(int(m_Paginas.size()));
    return TotalPaginas();
}

int TRelatorio::PaginaDaLinha(int p_Linha) const
{
    for (size_t i = 0; i < m_Paginas.size(); ++i)
        for (const TBanda& b : m_Paginas[i])
            if ((b.tipo == TTipoBanda::Detalhe || (b.tipo == TTipoBanda::Ficha && b.comCampos)) && b.linha == p_Linha)
                return int(i) + 1;
    return 0;
}

bool TRelatorio::Imprime(QPagedPaintDevice& p_Dispositivo, int p_De, int p_Ate)
{
    // Paging is redone for every device, since a printer and a PDF measure text differently. It
    // also has to precede begin(), so that the first page already has the right orientation.
    Prepara(p_Dispositivo);
    const TMedidas m = Medidas(p_Dispositivo);
    QPainter p;
    if (!p.begin(&p_Dispositivo))
        return false;
    // Zero or less leaves that end of the range open: 0 and 0 print everything, while 3 and 99 on
    // a report of five pages print 3 to 5.
    const int de = p_De > 0 ? p_De : 1;
    const int ate = p_Ate > 0 ? qMin(p_Ate, TotalPaginas()) : TotalPaginas();
    for (int pagina = de; pagina <= ate; ++pagina) {
        // begin() already opened the first page, so a new one is asked for just between pages.
        if (pagina > de)
            p_Dispositivo.newPage();
        DesenhaPagina(p, m, pagina);
    }
    p.end();
    return true;
}

// Paints one page from what Prepara left in m_Paginas and m_TextosFicha. The measures must come
// from the same device and definition, because y advances by heights recomputed from them.
void TRelatorio::DesenhaPagina(QPainter& p, const TMedidas& m, int p_Pagina) const
{
    const int margem = int(m.pxmm * 1.5);
    QFont normal = FonteNormal();
    QFont negrito = normal;
    negrito.setBold(true);
    QFont titulo(QStringLiteral("DejaVu Sans"), 14, QFont::Bold);

    // Common header: logo frame, office name and the report title.
    p.setPen(QPen(Qt::black, m.pxmm * 0.3));
    if (definicao.bandaTitulo) {
        const int logo = int(m.pxmm * 20);
        const QRect moldLogo(0, 0, logo, logo);
        const QRect moldTitulo(logo + margem, 0, m.largura - logo - margem, logo);
        p.drawRect(moldLogo);
        p.drawRect(moldTitulo);
        if (!PctrLogotipo.isNull())
            p.drawImage(moldLogo.adjusted(margem, margem, -margem, -margem),
                        PctrLogotipo.scaled(moldLogo.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        p.setFont(negrito);
        p.drawText(moldTitulo.adjusted(margem, margem, -margem, -margem), Qt::AlignTop | Qt::AlignHCenter, MmEmpresa);
        // A title longer than its frame is drawn smaller, down to 8 points.
        const QRect areaTitulo = moldTitulo.adjusted(margem, margem, -margem, -margem);
        while (titulo.pointSize() > 8 &&
               QFontMetrics(titulo, p.device()).horizontalAdvance(MmTituloRelatorio()) > areaTitulo.width())
            titulo.setPointSize(titulo.pointSize() - 1);
        p.setFont(titulo);
        p.drawText(areaTitulo, Qt::AlignBottom | Qt::AlignHCenter, MmTituloRelatorio());
    }
    if (m.subtitulo > 0) {
        p.setFont(negrito);
        p.drawText(QRect(0, m.cabecalho - m.subtitulo, m.largura, m.subtitulo), Qt::AlignVCenter | Qt::AlignLeft,
                   definicao.subtitulo);
    }

    // Column header.
    const std::vector<QRect>& colunas = m.colunasX;
    int y = m.cabecalho;
    p.setFont(negrito);
    const bool titulos = definicao.titulosColunasVisiveis;
    int alturaTitulos = m.colunas;
    if (!definicao.gruposColunas.empty() && !colunas.empty()) {
        const int h = m.gruposColunas;
        size_t primeira = 0;
        for (const TGrupoColunas& g : definicao.gruposColunas) {
            // Each group title spans the next g.colunas columns, cut at the last one. Over four
            // columns, groups of 2 and 3 cover columns 0 to 1 and 2 to 3.
            const size_t ultima = qMin(colunas.size(), primeira + size_t(qMax(1, g.colunas))) - 1;
            if (titulos && primeira <= ultima)
                p.drawText(QRect(colunas[primeira].x(), y, colunas[ultima].right() - colunas[primeira].x(), h),
                           Qt::AlignCenter, g.titulo);
            primeira = ultima + 1;
            if (primeira >= colunas.size())
                break;
        }
        // The group titles take the upper part of the header, and the column titles are centred in
        // what is left.
        y += h;
        alturaTitulos -= h;
    }
    if (titulos)
        for (size_t i = 0; i < colunas.size(); ++i)
            p.drawText(QRect(colunas[i].x() + margem, y, colunas[i].width() - 2 * margem, alturaTitulos),
                       Qt::AlignVCenter | (definicao.colunas[i].alinhamento & Qt::AlignHorizontal_Mask),
                       m.titulos[i].join(QLatin1Char('\n')));
    // Advances even when the titles are hidden, because Medidas reserved this height and Prepara
    // paged without it.
    y += alturaTitulos;
    if (m.colunas > 0 && titulos)
        p.drawLine(0, y - 1, m.largura, y - 1);
    // Frame lines of a cell, on the edges asked for.
    auto moldura = [&p](const QRect& r, Qt::Edges e) {
        if (e & Qt::TopEdge) p.drawLine(r.topLeft(), r.topRight());
        if (e & Qt::BottomEdge) p.drawLine(r.bottomLeft(), r.bottomRight());
        if (e & Qt::LeftEdge) p.drawLine(r.topLeft(), r.bottomLeft());
        if (e & Qt::RightEdge) p.drawLine(r.topRight(), r.bottomRight());
    };

    // Body.
    for (const TBanda& b : m_Paginas.at(p_Pagina - 1)) {
        // The same call Prepara used to fill the page, so the bands end where the layout expected
        // them to.
        const int h = AlturaBanda(m, b);
        const QRect faixa(0, y, m.largura, h);
        switch (b.tipo) {
        case TTipoBanda::Grupo:
            p.fillRect(faixa, COR_GRUPO);
            p.setFont(negrito);
        {
            const QString valor = TextoCelula(b.linha, definicao.grupo->campo);
            p.drawText(faixa.adjusted(margem, 0, -margem, 0), Qt::AlignVCenter | Qt::AlignLeft,
                       definicao.grupo->titulo + (valor.trimmed().isEmpty() ? definicao.grupo->textoVazio : valor));
        }
            break;
        case TTipoBanda::RodapeGrupo:
            p.setFont(negrito);
            // The band holds the group's first row, for the value, and the count reached when the
            // group was closed.
            p.drawText(faixa.adjusted(margem, 0, -margem, 0), Qt::AlignVCenter | Qt::AlignRight,
                       TextoTotalGrupo(b.linha, b.contagem));
            break;
        case TTipoBanda::NenhumaInfo:
            p.setFont(negrito);
            p.drawText(faixa, Qt::AlignCenter, definicao.textoNenhumaInfo);
            break;
        case TTipoBanda::Resumo:
            p.setFont(negrito);
            p.drawLine(faixa.topLeft(), faixa.topRight());
            p.drawText(faixa.adjusted(margem, 0, -margem, 0), Qt::AlignVCenter | Qt::AlignLeft, definicao.resumo);
            break;
        case TTipoBanda::Ficha: {
            int yy = y;
            if (b.comCampos) {
                p.drawLine(0, yy, m.largura, yy);
                for (const std::vector<TCampoFicha>& linha : definicao.ficha->linhas) {
                    for (size_t i = 0; i < linha.size(); ++i) {
                        // The cell comes back at the top of the page and is moved down to the
                        // current card line. Value lines are then shifted by one line spacing
                        // each, matching the height from AlturaLinhaFicha.
                        const QRect celula = CelulaFicha(m, linha, i).translated(0, yy);
                        p.setFont(negrito);
                        const QString rotulo = linha[i].rotulo + QLatin1Char(' ');
                        p.drawText(celula, Qt::AlignVCenter | Qt::AlignLeft, rotulo);
                        const int wr = m.negrito.horizontalAdvance(rotulo);
                        p.setFont(normal);
                        // A value longer than its place goes on under itself.
                        const QStringList valor = LinhasValorFicha(m, b.linha, linha, i);
                        for (qsizetype j = 0; j < valor.size(); ++j)
                            p.drawText(celula.adjusted(wr, 0, 0, 0).translated(0, int(j) * m.normal.lineSpacing()),
                                       Qt::AlignVCenter | Qt::AlignLeft, valor.at(j));
                    }
                    yy += AlturaLinhaFicha(m, b.linha, linha);
                }
            }
            p.setFont(normal);
            const QStringList& texto = m_TextosFicha.at(size_t(b.linha));
            for (int i = b.textoDe; i < b.textoAte; ++i) {
                p.drawText(QRect(margem, yy, m.largura - 2 * margem, m.linhaTexto), Qt::AlignVCenter | Qt::AlignLeft,
                           texto.at(i));
                yy += m.linhaTexto;
            }
            break;
        }
        case TTipoBanda::Detalhe:
            // The shading goes first, because a fill painted later would cover the frame lines and
            // the text.
            if (b.sombreada)
                p.fillRect(faixa, COR_SOMBRA);
            p.setFont(normal);
            moldura(faixa, definicao.molduraLinha);
            for (size_t i = 0; i < colunas.size(); ++i) {
                const TColunaRelatorio& c = definicao.colunas[i];
                moldura(QRect(colunas[i].x(), y, colunas[i].width(), h), c.moldura);
                const QRect celula(colunas[i].x() + margem, y, colunas[i].width() - 2 * margem, h);
                const Qt::Alignment alinha = Qt::AlignVCenter | (c.alinhamento & Qt::AlignHorizontal_Mask);
                // Never cut: a value longer than its column wraps inside the line's band.
                const QStringList linhas = LinhasCelula(TextoColuna(b.linha, c), m.normal, celula.width());
                p.drawText(celula, alinha, linhas.join(QLatin1Char('\n')));
            }
            break;
        }
        y += h;
    }

    // Page footer: a line, the system and title, who printed and the page of the pages.
    if (definicao.rodape == TDefinicaoRelatorio::TRodape::Nenhum)
        return;
    // The footer hangs from the bottom of the page and not from y, so it stays in place on a
    // half-empty page.
    const int topo = m.altura - m.rodape;
    if (definicao.rodape == TDefinicaoRelatorio::TRodape::SoPagina) {
        p.setFont(normal);
        p.drawText(QRect(0, topo + int(m.pxmm * 2), m.largura, m.rodape - int(m.pxmm * 2)), Qt::AlignTop | Qt::AlignRight,
                   QStringLiteral("Página: %1").arg(p_Pagina));
        return;
    }
    p.setPen(QPen(Qt::black, m.pxmm * 0.3));
    p.drawLine(0, topo + int(m.pxmm), m.largura, topo + int(m.pxmm));
    p.setFont(normal);
    const QRect rodape(0, topo + int(m.pxmm * 2), m.largura, m.rodape - int(m.pxmm * 2));
    p.drawText(rodape, Qt::AlignTop | Qt::AlignLeft, MmTextoRodape);
    p.drawText(rodape, Qt::AlignBottom | Qt::AlignLeft, MmTituloRodape);
    // The total can be printed on the first page because the whole report was laid out before any
    // drawing began.
    p.drawText(rodape, Qt::AlignTop | Qt::AlignRight,
               QStringLiteral("Página: %1 de %2").arg(p_Pagina).arg(TotalPaginas()));
}

bool TRelatorio::ExportaPDF(const QString& p_Caminho)
{
    // Only the paper, margins and resolution are set here; Prepara applies the orientation from
    // the definition. The result is false when the painter cannot start on the file.
    QPdfWriter pdf(p_Caminho);
    pdf.setResolution(300);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    pdf.setTitle(MmTituloRelatorio());
    pdf.setCreator(QStringLiteral("Sistema DUXOR"));
    return Imprime(pdf);
}

QStringList TRelatorio::TitulosExportacao() const
{
    QStringList t;
    if (!definicao.ficha) {
        for (const TColunaRelatorio& c : definicao.colunas)
            t << c.titulo;
        return t;
    }
    // Walks the card's fields line by line, with the free text last. TextoExportacao counts in
    // this same order, so changing one without the other would put values under the wrong titles.
    // "Nome:" is exported as "Nome".
    for (const auto& linha : definicao.ficha->linhas)
        for (const TCampoFicha& c : linha)
            t << QString(c.rotulo).remove(QLatin1Char(':')).trimmed();
    if (definicao.ficha->texto)
        t << definicao.ficha->rotuloTexto;
    return t;
}

QString TRelatorio::TextoExportacao(int p_Linha, int p_Coluna) const
{
    if (!definicao.ficha)
        return TextoColuna(p_Linha, definicao.colunas.at(size_t(p_Coluna)));
    // Numbers the fields across all card lines. With lines of two and one fields, column 2 is the
    // field on the second line, and column 3 falls through to the free text.
    int i = 0;
    for (const auto& linha : definicao.ficha->linhas)
        for (const TCampoFicha& c : linha)
            if (i++ == p_Coluna)
                return TextoFicha(p_Linha, c);
    return definicao.ficha->texto ? definicao.ficha->texto(LinhaDados(p_Linha)) : QString();
}

bool TRelatorio::ExportaExcel(const QString& p_Caminho) const
{
    lxw_workbook* livro = workbook_new(QFile::encodeName(p_Caminho).constData());
    if (!livro)
        return false;
    lxw_worksheet* planilha = workbook_add_worksheet(livro, nullptr);
    lxw_format* cabecalho = workbook_add_format(livro);
    format_set_bold(cabecalho);
    const QStringList titulos = TitulosExportacao();
    for (int c = 0; c < titulos.size(); ++c)
        worksheet_write_string(planilha, 0, lxw_col_t(c), titulos[c].toUtf8().constData(), cabecalho);
    const int linhas = NumeroLinhas();
    for (int i = 0; i < linhas; ++i) {
        // Row 0 holds the titles, so report row 0 goes to sheet row 1.
        const lxw_row_t r = lxw_row_t(i + 1);
        for (int c = 0; c < titulos.size(); ++c) {
            // A computed column has no dataset field behind it and is written as text. dados can
            // be used in this loop because NumeroLinhas returns 0 without a dataset.
            const bool calculada = !definicao.ficha && bool(definicao.colunas[size_t(c)].valor);
            const TCampoMemoria* campo =
                definicao.ficha || calculada ? nullptr : dados->ProcuraCampo(definicao.colunas[size_t(c)].campo);
            // A column whose field the dataset lacks keeps its title and leaves its cells blank.
            if (!definicao.ficha && !calculada && !campo)
                continue;
            // Numbers stay numbers so that the sheet can sum them.
            if (campo && campo->Tipo() == TTipoColuna::Inteiro && dados->ValorEm(LinhaDados(i), campo->Indice()).isValid())
                worksheet_write_number(planilha, r, lxw_col_t(c), dados->ValorEm(LinhaDados(i), campo->Indice()).toDouble(),
                                       nullptr);
            else
                worksheet_write_string(planilha, r, lxw_col_t(c), TextoExportacao(i, c).toUtf8().constData(), nullptr);
        }
    }
    // The library writes the file and frees the workbook on closing, so a path that cannot be
    // written shows up here and not at creation.
    return workbook_close(livro) == LXW_NO_ERROR;
}

bool TRelatorio::ExportaHTML(const QString& p_Caminho) const
{
    QString h;
    h += QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>") +
         MmTituloRelatorio().toHtmlEscaped() + QStringLiteral("</title></head>\n<body>\n");
    h += QStringLiteral("<h3>") + MmEmpresa.toHtmlEscaped() + QStringLiteral("</h3>\n<h1>") +
         MmTituloRelatorio().toHtmlEscaped() + QStringLiteral("</h1>\n");
    if (!definicao.subtitulo.isEmpty())
        h += QStringLiteral("<h2>") + definicao.subtitulo.toHtmlEscaped() + QStringLiteral("</h2>\n");
    h += QStringLiteral("<table border=\"1\" cellspacing=\"0\">\n<tr>");
    const QStringList titulos = TitulosExportacao();
    for (const QString& t : titulos)
        h += QStringLiteral("<th>") + t.toHtmlEscaped() + QStringLiteral("</th>");
    h += QStringLiteral("</tr>\n");
    const int linhas = NumeroLinhas();
    const int ncol = int(titulos.size());
    QString grupoAtual;
    for (int i = 0; i < linhas; ++i) {
        if (definicao.grupo && definicao.grupo->cabecalho) {
            const QString g = TextoCelula(i, definicao.grupo->campo);
            // The rows must come ordered by group here too, but the comparison is on displayed
            // text. Testing i == 0 gives the first group its line even when its value is empty and
            // so equal to the initial grupoAtual.
            if (i == 0 || g != grupoAtual) {
                grupoAtual = g;
                h += QStringLiteral("<tr><th colspan=\"%1\" align=\"left\">").arg(ncol) +
                     (definicao.grupo->titulo + g).toHtmlEscaped() + QStringLiteral("</th></tr>\n");
            }
        }
        h += QStringLiteral("<tr>");
        for (int c = 0; c < ncol; ++c)
            h += QStringLiteral("<td>") + TextoExportacao(i, c).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
                 QStringLiteral("</td>");
        h += QStringLiteral("</tr>\n");
    }
    h += QStringLiteral("</table>\n<p>") + MmTextoRodape.toHtmlEscaped() + QStringLiteral("<br>") +
         MmTituloRodape.toHtmlEscaped() + QStringLiteral("</p>\n</body></html>\n");
    QFile f(p_Caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The bytes are UTF-8, as the page's meta tag declares. QFile buffers its writes, so the flush
    // is what reveals a full disk before success is reported.
    return f.write(h.toUtf8()) >= 0 && f.flush();
}
