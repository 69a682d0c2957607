#pragma once
// Report forms under the offscreen platform over a fresh database: the
// report generated as its button does, written to PDF and read back with
// poppler's tools.
#include "core/state/Cartorio.h"
#include "core/state/UsuarioLogado.h"
#include "shell/relatorios/FrmFRPreview.h"
#include "tests/registers/ComBancoRegistros.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

inline QString ExecutaFerramenta(const QString& p_Programa, const QStringList& p_Args)
{
    QProcess p;
    p.start(p_Programa, p_Args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class TTesteRelatorios : public TTesteRegistros {
protected:
    void SetUp() override
    {
        TTesteRegistros::SetUp();
        TApresentadorGravador::Global().Instala();
        TApresentadorGravador::Global().Limpa();
        TUsuarioLogado::NomeLogin = QStringLiteral("MARIA");
        TCartorio::CodLocalidade = 1;
        Sql("UPDATE OR INSERT INTO LOCALIDADE (CODLOCALIDADE, NOMELOCALIDADE, STATUS) VALUES (1, 'SEDE', 'A') MATCHING (CODLOCALIDADE)");
        Sql("UPDATE OR INSERT INTO LOCALIDADE (CODLOCALIDADE, NOMELOCALIDADE, STATUS) VALUES (2, 'DISTRITO NORTE', 'A') MATCHING (CODLOCALIDADE)");
    }
    void TearDown() override
    {
        TCartorio::CodLocalidade = 0;
        TUsuarioLogado::NomeLogin.clear();
        TTesteRegistros::TearDown();
    }
    // Inserts a row from default columns and values; each "COLUMN=value" of
    // p_Extra replaces the value of its column or adds the column.
    void InsereLinha(const QString& p_Tabela, QStringList p_Colunas, QStringList p_Valores, const QStringList& p_Extra)
    {
        for (const QString& e : p_Extra) {
            const QString coluna = e.section(QLatin1Char('='), 0, 0);
            const QString valor = e.section(QLatin1Char('='), 1);
            const qsizetype i = p_Colunas.indexOf(coluna);
            if (i >= 0) {
                p_Valores[i] = valor;
            } else {
                p_Colunas << coluna;
                p_Valores << valor;
            }
        }
        Sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(p_Tabela, p_Colunas.join(QStringLiteral(", ")), p_Valores.join(QStringLiteral(", "))));
    }
    // Generates the report as the button does and writes its PDF; empty when nothing was printed.
    QString Gera(TfrmFRPreview& p_Form, const QString& p_Nome = QStringLiteral("relatorio.pdf"))
    {
        p_Form.PgCntrlRelatorio->setCurrentWidget(p_Form.TbShtParametros);
        p_Form.SpeedButtonClick(7);
        if (p_Form.PgCntrlRelatorio->currentWidget() != p_Form.TbShtPreview)
            return {};
        const QString pdf = m_Pasta.filePath(p_Nome);
        EXPECT_TRUE(p_Form.Report.ExportaPDF(pdf));
        return pdf;
    }
    static QString Texto(const QString& p_Pdf, int p_Pagina = 0)
    {
        QStringList args{QStringLiteral("-layout")};
        if (p_Pagina > 0)
            args << QStringLiteral("-f") << QString::number(p_Pagina) << QStringLiteral("-l") << QString::number(p_Pagina);
        return ExecutaFerramenta(QStringLiteral("pdftotext"), args << p_Pdf << QStringLiteral("-"));
    }
    static int Paginas(const QString& p_Pdf)
    {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                              .match(ExecutaFerramenta(QStringLiteral("pdfinfo"), {p_Pdf}));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }
    // Whether a page holds a detail line on the light grey of the alternate lines
    // (drawn without smoothing, so only a filled band gives a long run of that grey).
    bool TemLinhaSombreada(const QString& p_Pdf, int p_Pagina = 1)
    {
        const QString base = m_Pasta.filePath(QStringLiteral("pagina"));
        const QString pagina = QString::number(p_Pagina);
        ExecutaFerramenta(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-aa"), QStringLiteral("no"),
                           QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-png"), QStringLiteral("-f"),
                           pagina, QStringLiteral("-l"), pagina, QStringLiteral("-singlefile"), p_Pdf, base});
        const QImage imagem(base + QStringLiteral(".png"));
        EXPECT_FALSE(imagem.isNull());
        const QColor sombra(235, 235, 235);
        for (int y = 0; y < imagem.height(); ++y) {
            int seguidos = 0;
            for (int x = 0; x < imagem.width(); ++x) {
                seguidos = imagem.pixelColor(x, y) == sombra ? seguidos + 1 : 0;
                if (seguidos >= 40)
                    return true;
            }
        }
        return false;
    }
    // The texts of the messages shown so far but the base's closing "Relatório concluido.", joined by " | ".
    static std::string Mensagens()
    {
        QStringList t;
        for (const TPedidoMensagem& m : TApresentadorGravador::Global().mensagens)
            if (!m.texto.startsWith(QStringLiteral("Relatório concluido.")))
                t << MensagemPorCodigo(m.numero) + m.texto;
        return t.join(QStringLiteral(" | ")).toStdString();
    }
    QTemporaryDir m_Pasta;
};
