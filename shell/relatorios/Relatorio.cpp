#include "shell/relatorios/Relatorio.h"
#include "core/data/DataSetMemoria.h"
#include "core/state/UsuarioLogado.h"

#include <QDateTime>
#include <QFile>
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
constexpr double MM_GRUPO = 7.5;
constexpr double MM_RODAPE_GRUPO = 6.5;
constexpr double MM_RODAPE = 12.0;

const QColor COR_SOMBRA(235, 235, 235);
const QColor COR_GRUPO(210, 220, 235);

}  // namespace

struct TRelatorio::TMedidas {
    double pxmm = 1.0;
    int largura = 0, altura = 0;
    int cabecalho = 0, colunas = 0, detalhe = 0, grupo = 0, rodapeGrupo = 0, rodape = 0;
    int CorpoDisponivel() const { return altura - cabecalho - colunas - rodape; }
    int AlturaBanda(TTipoBanda t) const
    {
        switch (t) {
        case TTipoBanda::Grupo: return grupo;
        case TTipoBanda::RodapeGrupo: return rodapeGrupo;
        default: return detalhe;
        }
    }
};

QString NomeArquivoRelatorio(const QString& p_Titulo)
{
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
    MmTextoRodape = QStringLiteral("Sistema DUXOR - ") + MmTituloRelatorio();
    MmTituloRodape = QStringLiteral("Impresso em: ") +
                     QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
                     QStringLiteral(" por ") + TUsuarioLogado::NomeLogin;
}

QString TRelatorio::NomeArquivo() const { return NomeArquivoRelatorio(MmTituloRelatorio()); }

QString TRelatorio::TextoCelula(int p_Linha, const QString& p_Campo) const
{
    if (!dados)
        return QString();
    const TCampoMemoria* campo = dados->ProcuraCampo(p_Campo);
    if (!campo)
        return QString();
    return campo->TextoExibicaoDe(dados->ValorEm(p_Linha, campo->Indice()));
}

TRelatorio::TMedidas TRelatorio::Medidas(QPagedPaintDevice& p_Dispositivo) const
{
    TMedidas m;
    const int dpi = p_Dispositivo.logicalDpiY();
    m.pxmm = dpi / 25.4;
    const QRect area = p_Dispositivo.pageLayout().paintRectPixels(dpi);
    m.largura = area.width();
    m.altura = area.height();
    auto px = [&](double mm) { return int(mm * m.pxmm + 0.5); };
    m.cabecalho = px(MM_CABECALHO);
    m.colunas = px(MM_COLUNAS);
    m.detalhe = px(MM_DETALHE);
    m.grupo = px(MM_GRUPO);
    m.rodapeGrupo = px(MM_RODAPE_GRUPO);
    m.rodape = px(MM_RODAPE);
    return m;
}

int TRelatorio::Prepara(QPagedPaintDevice& p_Dispositivo)
{
    QPageLayout layout = p_Dispositivo.pageLayout();
    if (layout.orientation() != definicao.orientacao) {
        layout.setOrientation(definicao.orientacao);
        p_Dispositivo.setPageLayout(layout);
    }
    const TMedidas m = Medidas(p_Dispositivo);
    m_Paginas.assign(1, {});
    int usado = 0;
    auto novaPagina = [&] {
        if (aoPrimeiroPasso)
            aoPrimeiroPasso(int(m_Paginas.size()));
        m_Paginas.emplace_back();
        usado = 0;
    };
    auto poe = [&](const TBanda& b, int p_Reserva) {
        const int h = m.AlturaBanda(b.tipo);
        if (usado > 0 && usado + h + p_Reserva > m.CorpoDisponivel())
            novaPagina();
        m_Paginas.back().push_back(b);
        usado += h;
    };

    const int linhas = dados && dados->Ativo() ? dados->QuantidadeRegistros() : 0;
    if (linhas == 0) {
        if (!definicao.textoNenhumaInfo.isEmpty())
            poe({TTipoBanda::NenhumaInfo}, 0);
    }
    const TCampoMemoria* campoGrupo =
        definicao.grupo && dados ? dados->ProcuraCampo(definicao.grupo->campo) : nullptr;
    QVariant valorGrupo;
    int inicioGrupo = -1;
    int contagem = 0;
    int sombra = 0;
    auto fechaGrupo = [&] {
        if (inicioGrupo >= 0 && definicao.grupo->rodapeTotal)
            poe({TTipoBanda::RodapeGrupo, inicioGrupo, contagem}, 0);
    };
    for (int i = 0; i < linhas; ++i) {
        if (campoGrupo) {
            const QVariant v = dados->ValorEm(i, campoGrupo->Indice());
            if (inicioGrupo < 0 || v != valorGrupo) {
                fechaGrupo();
                if (inicioGrupo >= 0 && definicao.grupo->quebraPagina && usado > 0)
                    novaPagina();
                valorGrupo = v;
                inicioGrupo = i;
                contagem = 0;
                sombra = 0;
                // A group header never stands alone at the foot of a page.
                poe({TTipoBanda::Grupo, i}, m.detalhe);
            }
        }
        poe({TTipoBanda::Detalhe, i, 0, definicao.sombreamentoAlternado && (sombra++ % 2 == 1)}, 0);
        ++contagem;
    }
    if (campoGrupo)
        fechaGrupo();
    if (aoPrimeiroPasso)
        aoPrimeiroPasso(int(m_Paginas.size()));
    return TotalPaginas();
}

int TRelatorio::PaginaDaLinha(int p_Linha) const
{
    for (size_t i = 0; i < m_Paginas.size(); ++i)
        for (const TBanda& b : m_Paginas[i])
            if (b.tipo == TTipoBanda::Detalhe && b.linha == p_Linha)
                return int(i) + 1;
    return 0;
}

bool TRelatorio::Imprime(QPagedPaintDevice& p_Dispositivo, int p_De, int p_Ate)
{
    Prepara(p_Dispositivo);
    const TMedidas m = Medidas(p_Dispositivo);
    QPainter p;
    if (!p.begin(&p_Dispositivo))
        return false;
    const int de = p_De > 0 ? p_De : 1;
    const int ate = p_Ate > 0 ? qMin(p_Ate, TotalPaginas()) : TotalPaginas();
    for (int pagina = de; pagina <= ate; ++pagina) {
        if (pagina > de)
            p_Dispositivo.newPage();
        DesenhaPagina(p, m, pagina);
    }
    p.end();
    return true;
}

void TRelatorio::DesenhaPagina(QPainter& p, const TMedidas& m, int p_Pagina) const
{
    const int margem = int(m.pxmm * 1.5);
    QFont normal(QStringLiteral("DejaVu Sans"), 8);
    QFont negrito = normal;
    negrito.setBold(true);
    QFont titulo(QStringLiteral("DejaVu Sans"), 14, QFont::Bold);

    // Common header: logo frame, office name and the report title.
    const int logo = int(m.pxmm * 20);
    const QRect moldLogo(0, 0, logo, logo);
    const QRect moldTitulo(logo + margem, 0, m.largura - logo - margem, logo);
    p.setPen(QPen(Qt::black, m.pxmm * 0.3));
    p.drawRect(moldLogo);
    p.drawRect(moldTitulo);
    if (!PctrLogotipo.isNull())
        p.drawImage(moldLogo.adjusted(margem, margem, -margem, -margem),
                    PctrLogotipo.scaled(moldLogo.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    p.setFont(negrito);
    p.drawText(moldTitulo.adjusted(margem, margem, -margem, -margem), Qt::AlignTop | Qt::AlignHCenter, MmEmpresa);
    p.setFont(titulo);
    p.drawText(moldTitulo.adjusted(margem, margem, -margem, -margem), Qt::AlignBottom | Qt::AlignHCenter,
               MmTituloRelatorio());

    // Column header.
    int soma = 0;
    for (const TColunaRelatorio& c : definicao.colunas)
        soma += qMax(1, c.largura);
    std::vector<QRect> colunas;
    int x = 0;
    for (const TColunaRelatorio& c : definicao.colunas) {
        const int w = soma ? m.largura * qMax(1, c.largura) / soma : 0;
        colunas.emplace_back(x, 0, w, 0);
        x += w;
    }
    int y = m.cabecalho;
    p.setFont(negrito);
    for (size_t i = 0; i < colunas.size(); ++i)
        p.drawText(QRect(colunas[i].x() + margem, y, colunas[i].width() - 2 * margem, m.colunas),
                   Qt::AlignVCenter | (definicao.colunas[i].alinhamento & Qt::AlignHorizontal_Mask),
                   definicao.colunas[i].titulo);
    y += m.colunas;
    p.drawLine(0, y - 1, m.largura, y - 1);

    // Body.
    for (const TBanda& b : m_Paginas.at(p_Pagina - 1)) {
        const int h = m.AlturaBanda(b.tipo);
        const QRect faixa(0, y, m.largura, h);
        switch (b.tipo) {
        case TTipoBanda::Grupo:
            p.fillRect(faixa, COR_GRUPO);
            p.setFont(negrito);
            p.drawText(faixa.adjusted(margem, 0, -margem, 0), Qt::AlignVCenter | Qt::AlignLeft,
                       definicao.grupo->titulo + TextoCelula(b.linha, definicao.grupo->campo));
            break;
        case TTipoBanda::RodapeGrupo:
            p.setFont(negrito);
            p.drawText(faixa.adjusted(margem, 0, -margem, 0), Qt::AlignVCenter | Qt::AlignRight,
                       QStringLiteral("Total: %1").arg(b.contagem));
            break;
        case TTipoBanda::NenhumaInfo:
            p.setFont(negrito);
            p.drawText(faixa, Qt::AlignCenter, definicao.textoNenhumaInfo);
            break;
        case TTipoBanda::Detalhe:
            if (b.sombreada)
                p.fillRect(faixa, COR_SOMBRA);
            p.setFont(normal);
            for (size_t i = 0; i < colunas.size(); ++i) {
                const QRect celula(colunas[i].x() + margem, y, colunas[i].width() - 2 * margem, h);
                const QString texto = p.fontMetrics().elidedText(TextoCelula(b.linha, definicao.colunas[i].campo),
                                                                 Qt::ElideRight, celula.width());
                p.drawText(celula, Qt::AlignVCenter | (definicao.colunas[i].alinhamento & Qt::AlignHorizontal_Mask),
                           texto);
            }
            break;
        }
        y += h;
    }

    // Page footer: a line, the system and title, who printed and the page of the pages.
    const int topo = m.altura - m.rodape;
    p.setPen(QPen(Qt::black, m.pxmm * 0.3));
    p.drawLine(0, topo + int(m.pxmm), m.largura, topo + int(m.pxmm));
    p.setFont(normal);
    const QRect rodape(0, topo + int(m.pxmm * 2), m.largura, m.rodape - int(m.pxmm * 2));
    p.drawText(rodape, Qt::AlignTop | Qt::AlignLeft, MmTextoRodape);
    p.drawText(rodape, Qt::AlignBottom | Qt::AlignLeft, MmTituloRodape);
    p.drawText(rodape, Qt::AlignTop | Qt::AlignRight,
               QStringLiteral("Página: %1 de %2").arg(p_Pagina).arg(TotalPaginas()));
}

bool TRelatorio::ExportaPDF(const QString& p_Caminho)
{
    QPdfWriter pdf(p_Caminho);
    pdf.setResolution(300);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    pdf.setTitle(MmTituloRelatorio());
    pdf.setCreator(QStringLiteral("Sistema DUXOR"));
    return Imprime(pdf);
}

bool TRelatorio::ExportaExcel(const QString& p_Caminho) const
{
    lxw_workbook* livro = workbook_new(QFile::encodeName(p_Caminho).constData());
    if (!livro)
        return false;
    lxw_worksheet* planilha = workbook_add_worksheet(livro, nullptr);
    lxw_format* cabecalho = workbook_add_format(livro);
    format_set_bold(cabecalho);
    for (size_t c = 0; c < definicao.colunas.size(); ++c)
        worksheet_write_string(planilha, 0, lxw_col_t(c), definicao.colunas[c].titulo.toUtf8().constData(), cabecalho);
    const int linhas = dados && dados->Ativo() ? dados->QuantidadeRegistros() : 0;
    for (int i = 0; i < linhas; ++i) {
        for (size_t c = 0; c < definicao.colunas.size(); ++c) {
            const TCampoMemoria* campo = dados->ProcuraCampo(definicao.colunas[c].campo);
            if (!campo)
                continue;
            const QVariant v = dados->ValorEm(i, campo->Indice());
            const lxw_row_t r = lxw_row_t(i + 1);
            // Numbers stay numbers so that the sheet can sum them.
            if (campo->Tipo() == TTipoColuna::Inteiro && v.isValid())
                worksheet_write_number(planilha, r, lxw_col_t(c), v.toDouble(), nullptr);
            else
                worksheet_write_string(planilha, r, lxw_col_t(c), campo->TextoExibicaoDe(v).toUtf8().constData(),
                                       nullptr);
        }
    }
    return workbook_close(livro) == LXW_NO_ERROR;
}

bool TRelatorio::ExportaHTML(const QString& p_Caminho) const
{
    QString h;
    h += QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>") +
         MmTituloRelatorio().toHtmlEscaped() + QStringLiteral("</title></head>\n<body>\n");
    h += QStringLiteral("<h3>") + MmEmpresa.toHtmlEscaped() + QStringLiteral("</h3>\n<h1>") +
         MmTituloRelatorio().toHtmlEscaped() + QStringLiteral("</h1>\n<table border=\"1\" cellspacing=\"0\">\n<tr>");
    for (const TColunaRelatorio& c : definicao.colunas)
        h += QStringLiteral("<th>") + c.titulo.toHtmlEscaped() + QStringLiteral("</th>");
    h += QStringLiteral("</tr>\n");
    const int linhas = dados && dados->Ativo() ? dados->QuantidadeRegistros() : 0;
    const int ncol = int(definicao.colunas.size());
    QString grupoAtual;
    for (int i = 0; i < linhas; ++i) {
        if (definicao.grupo) {
            const QString g = TextoCelula(i, definicao.grupo->campo);
            if (i == 0 || g != grupoAtual) {
                grupoAtual = g;
                h += QStringLiteral("<tr><th colspan=\"%1\" align=\"left\">").arg(ncol) +
                     (definicao.grupo->titulo + g).toHtmlEscaped() + QStringLiteral("</th></tr>\n");
            }
        }
        h += QStringLiteral("<tr>");
        for (const TColunaRelatorio& c : definicao.colunas)
            h += QStringLiteral("<td>") + TextoCelula(i, c.campo).toHtmlEscaped() + QStringLiteral("</td>");
        h += QStringLiteral("</tr>\n");
    }
    h += QStringLiteral("</table>\n<p>") + MmTextoRodape.toHtmlEscaped() + QStringLiteral("<br>") +
         MmTituloRodape.toHtmlEscaped() + QStringLiteral("</p>\n</body></html>\n");
    QFile f(p_Caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(h.toUtf8()) >= 0 && f.flush();
}
