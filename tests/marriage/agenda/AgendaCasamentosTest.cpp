// The coming ceremonies in the scheduler and in the printed agenda, over a
// real database: only later dates, only civil and religious processes, the
// days chosen in the navigator as the scheduler's columns, and the report
// grouped by day with its phones and its period check.
#include "core/state/DataServidor.h"
#include "core/widgets/JanelaModal.h"
#include "marriage/agenda/FrmAgendaCasamentos.h"
#include "marriage/agenda/FrmRelAgendaCasamentos.h"
#include "registers/clientes/GrupoOpcoes.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/principal/NavegadorDatas.h"
#include "tests/documents/relatorios/ComRelatorio.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Dia(2026, 5, 20) gives 20 May 2026, in the type that the forms' date fields and DataServidor
// take.
TDateTime Dia(int a, int m, int d) { return TDateTime::DeData(QDate(a, m, d)); }

// Sends a left-button press and no release, so only what a widget does on the press itself is
// exercised. sendEvent delivers it directly, so the handler has run by the time this returns and
// the caller can check the result at once. p_Ponto is in the widget's own coordinates.
void Clica(QWidget* p_Widget, const QPoint& p_Ponto)
{
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(p_Ponto), p_Widget->mapToGlobal(QPointF(p_Ponto)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(p_Widget, &e);
}

// Pins "today", supplies the lookup rows and builds couples, so that a test states only the dates,
// types and registry fields it is about. It also locates a day and hour on screen, since the
// scheduler is checked through points rather than through its inner state.
class AgendaCasamentosTest : public TTesteRelatorios {
protected:
    void SetUp() override
    {
        TTesteRelatorios::SetUp();
        // Every expected date hangs on this one: the 20th itself is left out of the scheduler, the
        // 21st is its first possible day, May is the month it opens on, and the report proposes
        // the 20th to the 27th.
        DataServidor::Define(Dia(2026, 5, 20));  // a Wednesday
        // City 1 and nationality 1 are the codes that Casamento writes into each groom, bride and
        // process.
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (1, 'CAMPINAS', 'SP', '3509502')");
        Sql("INSERT INTO NACIONALIDADE (CODNACAO, NACIONALIDADE) VALUES (1, 'BRASILEIRA')");
    }
    void TearDown() override
    {
        // The date was set through static calls, not on this object, so it is cleared here to keep
        // it from reaching the next test.
        DataServidor::Limpa();
        TTesteRelatorios::TearDown();
    }
    // A process with both parties; p_Extra holds "COLUMN=value" pairs of CASAMENTO.
    void Casamento(int p_Processo, const char* p_Data, const char* p_Hora, const QStringList& p_Extra = {})
    {
        // The process number also serves as the key and the name of both parties, so "NOIVO 4" in
        // a caption or a report points to process 4. The blanks around the two names are
        // deliberate: the captions expected below have single spaces, which holds only if the
        // names are trimmed.
        Sql(QStringLiteral("INSERT INTO NOIVO (CODNOIVO, NOMENOIVO, NOMEPAI, NOMEMAE, ENDERECO, NUMEROPREDIO, BAIRRO, "
                           "CODCIDADE, CODNACAO, ESTADOCIVILNOIVO, PROFISSAO, SEXO) VALUES (%1, ' NOIVO %1 ', 'PAI DELE', "
                           "'MAE DELE', 'RUA A', '10', 'CENTRO', 1, 1, 'S', 'PEDREIRO', 'M')")
                .arg(p_Processo));
        Sql(QStringLiteral("INSERT INTO NOIVA (CODNOIVA, NOMENOIVA, NOMEPAI, NOMEMAE, ENDERECO, NUMEROPREDIO, BAIRRO, "
                           "CODCIDADE_1, CODNACAO, ESTADOCIVILNOIVA, PROFISSAO, SEXO) VALUES (%1, 'NOIVA %1  ', "
                           "'PAI DELA', 'MAE DELA', 'RUA B', '20', 'VILA', 1, 1, 'S', 'PROFESSORA', 'F')")
                .arg(p_Processo));
        // Columns and values pair up by position, and the values are SQL literals, so text brings
        // its own quotes. p_Extra may name a column already in the list, as TIPOCASAMENTO='U'
        // does, or one outside it, such as FONE or LIVROCASAMENTO. Without it the row is a civil
        // process with no book, sheet or entry number.
        InsereLinha(QStringLiteral("CASAMENTO"),
                    {"PROCESSO", "CODLOCALIDADE", "CODNOIVO", "CODNOIVA", "TIPOCASAMENTO", "GRATUITO", "DATAPROCESSO",
                     "SITUACAOREGISTRO", "DATACASAMENTO", "HORACASAMENTO", "NOMELOCALCASAMENTO", "CODCIDADE",
                     "CODESCREVENTE", "TIPOREGISTRO"},
                    {QString::number(p_Processo), "1", QString::number(p_Processo), QString::number(p_Processo), "'C'",
                     "'N'", "'2026-04-01'", "'A'", QStringLiteral("'%1'").arg(QLatin1String(p_Data)),
                     QStringLiteral("'%1'").arg(QLatin1String(p_Hora)), "'SALA DE CASAMENTOS'", "1", "1", "'R'"},
                    p_Extra);
    }
    // The agenda as the process form's buttons open it, kept for the test.
    std::unique_ptr<TFrmAgendaCasamentos> AbreAgenda()
    {
        TFrmAgendaCasamentos::Registra();
        TFrmAgendaCasamentos* aberta = nullptr;
        // Takes the place of the modal display: it notes which window was about to open and
        // answers Rejected, so Abre comes back without waiting for a user. The cast gives null for
        // a window of another class, which the check below then reports.
        DefineExibeModal([&](QDialog& p_Janela) {
            aberta = qobject_cast<TFrmAgendaCasamentos*>(&p_Janela);
            return int(QDialog::Rejected);
        });
        // The window is freed when it closes: a second one, made the same
        // way, is kept shown for the checks.
        TFrmAgendaCasamentos::Abre();
        // The hook refers to the local variable aberta, so it has to be removed before this method
        // returns.
        DefineExibeModal(nullptr);
        // The pointer is only compared with null and must not be followed, because its window is
        // already gone.
        EXPECT_NE(aberta, nullptr);
        auto f = std::make_unique<TFrmAgendaCasamentos>();
        f->show();
        // Lets the pending show and layout events run, since the tests measure columns and rows
        // straight away.
        QApplication::processEvents();
        return f;
    }
    // A point inside the column of p_Dia at p_Hora:p_Minuto, found from the
    // columns' days and the hours' rows.
    static QPoint Ponto(TVisaoAgenda& v, const QDate& p_Dia, int p_Hora, int p_Minuto)
    {
        // Walks right one pixel at a time along the top edge until the view reports the wanted
        // day, which leaves x on the left edge of that column. For a day that is not among the
        // columns x stops at the view's width, outside it.
        int x = 0;
        while (x < v.width() && v.DiaEm(QPoint(x, 0)) != p_Dia)
            ++x;
        // The minutes are a share of the height of the hour's row: with rows 30 pixels high, 14:40
        // lies 30 * 40 / 60 = 20 pixels below the top of 14. Multiplying before dividing matters,
        // as 40 / 60 alone would be 0 in integers.
        const int y = v.TopoHora(p_Hora) + (v.TopoHora(p_Hora + 1) - v.TopoHora(p_Hora)) * p_Minuto / 60;
        // Three pixels in from the edge, so the point falls inside the column and not on its
        // border.
        return QPoint(x + 3, y);
    }
    // Turns the number returned by EventoEm back into a caption. An empty spot gives 0, which
    // matches no process of these tests, so the result is an empty string and the comparison fails
    // cleanly.
    static QString Legenda(TFrmAgendaCasamentos& f, int p_Id)
    {
        for (const TEventoAgenda& e : f.Eventos())
            if (e.ID == p_Id)
                return e.CAPTION;
        return QString();
    }
};

// Processes 1 and 6 drop out by date and 3 by type, while the cancelled 4 and the registered 5
// stay: neither the status nor an existing book entry keeps a ceremony off the scheduler. The
// captions are compared as a list, so their order counts as well.
TEST_F(AgendaCasamentosTest, OAgendadorMostraSoOsCasamentosCivisEReligiososDepoisDeHoje)
{
    Casamento(1, "2026-05-20", "10:00:00");                                   // today
    // The 40 seconds are there to be lost: the event is expected to start at 14:30:00.
    Casamento(2, "2026-05-21", "14:30:40");                                   // tomorrow
    Casamento(3, "2026-05-22", "09:00:00", {"TIPOCASAMENTO='U'"});            // stable union
    Casamento(4, "2026-05-25", "09:00:00", {"TIPOCASAMENTO='R'", "SITUACAOREGISTRO='C'"});  // cancelled
    Casamento(5, "2026-06-02", "11:00:00", {"LIVROCASAMENTO=3", "FOLHACASAMENTO=5", "ORDEMCASAMENTO=9",
                                            "DATAREGISTRO='2026-05-19'", "LETRA_LIVRO='B0'"});  // registered
    Casamento(6, "2026-05-19", "11:00:00");                                   // past
    auto f = AbreAgenda();
    // A fixed size gives the columns and the hour rows known room, and the events are processed so
    // that the resize has taken effect before Ponto measures.
    f->resize(1000, 640);
    QApplication::processEvents();

    QStringList legendas;
    for (const TEventoAgenda& e : f->Eventos()) {
        legendas << e.CAPTION;
        EXPECT_EQ(e.RESOURCEID, 1);
        // An event marks a moment and has no length of its own. The view still draws a block below
        // it, which is why the points tested further down lie ten minutes after each start.
        EXPECT_EQ(e.START_AGE, e.FINISH);
    }
    // Type C reads as Civil and R as Religioso, and the names come without the blanks they were
    // stored with.
    EXPECT_EQ(legendas, (QStringList{"Processo: 2 (Civil) NOIVO 2 e NOIVA 2", "Processo: 4 (Religioso) NOIVO 4 e NOIVA 4",
                                     "Processo: 5 (Civil) NOIVO 5 e NOIVA 5"}));
    // The hour of the ceremony without its seconds.
    EXPECT_EQ(f->Eventos()[0].START_AGE, TDateTime::DeDataEHora(QDate(2026, 5, 21), QTime(14, 30)));
    EXPECT_EQ(f->cxSchedulerAgenda->Recurso(), QStringLiteral("Agenda de Casamentos a realizar"));
    EXPECT_TRUE(f->cxSchedulerAgenda->SomenteLeitura());

    // On show, the month of the server date.
    TVisaoAgenda& v = *f->cxSchedulerAgenda;
    // The month shown follows the pinned date, so all 31 days of May are columns, including those
    // already past.
    EXPECT_EQ(v.PrimeiroDia(), QDate(2026, 5, 1));
    EXPECT_EQ(v.NumeroDias(), 31);
    // Tomorrow's ceremony is in its day's column at its hour, and nowhere else.
    EXPECT_EQ(Legenda(*f, v.EventoEm(Ponto(v, QDate(2026, 5, 21), 14, 40))), legendas[0]);
    // 13:40 is in the right column but fifty minutes before the start, so it shows that the block
    // does not reach upwards.
    EXPECT_EQ(v.EventoEm(Ponto(v, QDate(2026, 5, 21), 13, 40)), 0);
    EXPECT_EQ(v.EventoEm(Ponto(v, QDate(2026, 5, 20), 10, 10)), 0);  // today's
    EXPECT_EQ(v.EventoEm(Ponto(v, QDate(2026, 5, 22), 9, 10)), 0);   // the union's
    EXPECT_EQ(Legenda(*f, v.EventoEm(Ponto(v, QDate(2026, 5, 25), 9, 10))), legendas[1]);
    // A click on a read-only block goes to no editor.
    int clicados = 0;
    QObject::connect(&v, &TVisaoAgenda::EventoClicado, [&](int) { ++clicados; });
    // The same point found the block of process 2 above, so a count of zero cannot come from a
    // click that missed.
    Clica(&v, Ponto(v, QDate(2026, 5, 21), 14, 40));
    EXPECT_EQ(clicados, 0);

    // CARTORIO_TELAS names a folder for pictures of the window. Without it nothing is written, and
    // no check depends on it. It comes last because it moves the navigator to a week, which
    // changes the columns.
    if (const QByteArray telas = qgetenv("CARTORIO_TELAS"); !telas.isEmpty()) {
        f->grab().save(QDir(QString::fromLocal8Bit(telas)).filePath(QStringLiteral("FrmAgendaCasamentos_mes.png")));
        f->cxDateNavigator->SelecionaSemana(QDate(2026, 5, 21));
        QApplication::processEvents();
        f->grab().save(QDir(QString::fromLocal8Bit(telas)).filePath(QStringLiteral("FrmAgendaCasamentos_semana.png")));
    }
}

// Clicks the navigator where a user would and checks both sides: the days it holds as selected and
// the columns of the scheduler must have the same start and the same length.
TEST_F(AgendaCasamentosTest, ODiaASemanaEOMesEscolhidosNoNavegadorSaoAsColunas)
{
    Casamento(5, "2026-06-02", "11:00:00");
    auto f = AbreAgenda();
    TNavegadorDatas& n = *f->cxDateNavigator;
    TVisaoAgenda& v = *f->cxSchedulerAgenda;
    EXPECT_EQ(n.PrimeiroMes(), QDate(2026, 5, 1));
    // Four months from May reach as far as August, which makes August the last one that can be
    // clicked without moving forward.
    EXPECT_EQ(n.Meses(), 4);

    // The rectangles are functions and not values, so each is asked for just before its click,
    // from the navigator as it is then laid out.
    const struct {
        const char* nome;
        std::function<QRect()> onde;
        QDate primeiro;
        int dias;
    } casos[] = {
        {"dia", [&] { return n.RetanguloDia(QDate(2026, 5, 21)); }, QDate(2026, 5, 21), 1},
        {"semana", [&] { return n.RetanguloSemana(QDate(2026, 5, 21)); }, QDate(2026, 5, 17), 7},
        {"semana entre dois meses", [&] { return n.RetanguloSemana(QDate(2026, 6, 2)); }, QDate(2026, 5, 31), 7},
        {"mes de junho", [&] { return n.RetanguloMes(QDate(2026, 6, 1)); }, QDate(2026, 6, 1), 30},
        {"mes de agosto", [&] { return n.RetanguloMes(QDate(2026, 8, 1)); }, QDate(2026, 8, 1), 31},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QRect r = c.onde();
        // A null rectangle means that the day or month is not on show. Clicking its centre would
        // test nothing, so the test stops here.
        ASSERT_FALSE(r.isNull());
        Clica(&n, r.center());
        // Weeks start on Sunday: 21 May 2026 is a Thursday, so its week starts on the 17th. 2 June
        // is a Tuesday, and its week starts on 31 May and crosses into the next month.
        EXPECT_EQ(v.PrimeiroDia(), c.primeiro);
        EXPECT_EQ(v.NumeroDias(), c.dias);
        EXPECT_EQ(n.InicioSelecao(), c.primeiro);
        EXPECT_EQ(n.DiasSelecionados(), c.dias);
    }
    // September is not shown until the months move forward; February of a
    // common year has 28 columns.
    EXPECT_TRUE(n.RetanguloMes(QDate(2026, 9, 1)).isNull());
    // Each click moves one month, so nine of them lead from May 2026 to February 2027. The arrow's
    // rectangle is asked for again before every click.
    for (int i = 0; i < 9; ++i)
        Clica(&n, n.SetaSeguinte().center());
    EXPECT_EQ(n.PrimeiroMes(), QDate(2027, 2, 1));
    Clica(&n, n.RetanguloMes(QDate(2027, 2, 1)).center());
    EXPECT_EQ(v.NumeroDias(), 28);
    Clica(&n, n.SetaAnterior().center());
    EXPECT_EQ(n.PrimeiroMes(), QDate(2027, 1, 1));

    // The week of the ceremony shows it in its column.
    n.DefinePrimeiroMes(QDate(2026, 6, 1));
    // The arrows had left the navigator at January 2027, where June 2026 has no rectangle to
    // click, hence the new first month before this.
    Clica(&n, n.RetanguloSemana(QDate(2026, 6, 2)).center());
    ASSERT_EQ(v.NumeroDias(), 7);
    f->resize(1000, 640);
    QApplication::processEvents();
    EXPECT_EQ(Legenda(*f, v.EventoEm(Ponto(v, QDate(2026, 6, 2), 11, 10))), QStringLiteral("Processo: 5 (Civil) NOIVO 5 e NOIVA 5"));
    // The same hour one column to the right is empty, so the block keeps to its own day.
    EXPECT_EQ(v.EventoEm(Ponto(v, QDate(2026, 6, 3), 11, 10)), 0);
}

// The text of a block depends on the width of its column: the full names for a single day, the
// first names for a week, and only the number of ceremonies for a month. Each must also fit in the
// space it is drawn in.
TEST_F(AgendaCasamentosTest, CadaCerimoniaMostraSuaHoraEOCasalNaSemanaENoDiaEOMesListaODiaNoClique)
{
    Casamento(5, "2026-06-02", "11:00:00");
    // The names are made long before the window opens, so the events are loaded with them and the
    // narrower views are forced to shorten.
    Sql("UPDATE NOIVO SET NOMENOIVO = 'JOSÉ CARLOS DE OLIVEIRA PEREIRA DOS SANTOS' WHERE CODNOIVO = 5");
    Sql("UPDATE NOIVA SET NOMENOIVA = 'MARIA APARECIDA DE SOUZA FERREIRA LIMA' WHERE CODNOIVA = 5");
    auto f = AbreAgenda();
    f->resize(1000, 640);
    TNavegadorDatas& n = *f->cxDateNavigator;
    TVisaoAgenda& v = *f->cxSchedulerAgenda;
    n.DefinePrimeiroMes(QDate(2026, 6, 1));
    ASSERT_EQ(f->Eventos().size(), 1);
    const TEventoAgenda& e = f->Eventos()[0];
    const struct {
        const char* nome;
        std::function<QRect()> onde;
        QString esperado;
    } casos[] = {
        {"dia", [&] { return n.RetanguloDia(QDate(2026, 6, 2)); },
         "11:00 JOSÉ CARLOS DE OLIVEIRA PEREIRA DOS SANTOS e MARIA APARECIDA DE SOUZA FERREIRA LIMA"},
        {"semana", [&] { return n.RetanguloSemana(QDate(2026, 6, 2)); }, "11:00 JOSÉ e MARIA"},
        // A month's columns are too narrow for the hour: the day's count, its list on a click.
        {"mes", [&] { return n.RetanguloMes(QDate(2026, 6, 1)); }, "1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Clica(&n, c.onde().center());
        QApplication::processEvents();
        const QString texto = v.TextoNoBloco(e);
        EXPECT_EQ(texto, c.esperado);
        // What the block shows fits in it on screen.
        const QRect bloco = v.RetanguloEvento(e).adjusted(2, 0, -2, 0);
        // Measures the wrapped text in a box as wide as the block, less two pixels on each side,
        // and so tall that the height is never the limit. Wrapping does not split a word, so one
        // long name can still be too wide, which is why the width is checked as well as the
        // height.
        const QRect ocupa = v.fontMetrics().boundingRect(QRect(0, 0, bloco.width(), 10000), Qt::TextWordWrap, texto);
        EXPECT_LE(ocupa.width(), bloco.width());
        EXPECT_LE(ocupa.height(), bloco.height());
        if (const QByteArray telas = qgetenv("CARTORIO_TELAS"); !telas.isEmpty())
            f->grab().save(QDir(QString::fromLocal8Bit(telas))
                               .filePath(QStringLiteral("FrmAgendaCasamentos_longo_%1.png").arg(QLatin1String(c.nome))));
    }
    // The list gives back what the month's "1" leaves out: the hour, the number, the type and the
    // full names. A day without ceremonies gives an empty text.
    EXPECT_EQ(v.ListaDoDia(QDate(2026, 6, 2)),
              "11:00 Processo: 5 (Civil) JOSÉ CARLOS DE OLIVEIRA PEREIRA DOS SANTOS e MARIA APARECIDA DE SOUZA "
              "FERREIRA LIMA");
    EXPECT_TRUE(v.ListaDoDia(QDate(2026, 6, 3)).isEmpty());
}

// The second argument chooses between the text to display, with the mask, and the stored text.
// Eight characters split as 4-4 and nine as 5-4. The length is taken without the outer blanks: "
// 12345678 " has ten characters but is shown as 1234-5678, while its stored form keeps the blanks.
TEST_F(AgendaCasamentosTest, OsTelefonesDeOitoENoveCaracteresTemMascaraOsDemaisSaemComoEstao)
{
    const struct {
        const char* guardado;
        const char* exibido;
    } casos[] = {{"1234567", "1234567"},     {"12345678", "1234-5678"}, {"123456789", "12345-6789"},
                 {"1234567890", "1234567890"}, {" 12345678 ", "1234-5678"}, {"", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.guardado);
        EXPECT_EQ(TfrmRel_AgendaCasamentos::ClientDataSetFONEGetText(QLatin1String(c.guardado), true),
                  QLatin1String(c.exibido));
        EXPECT_EQ(TfrmRel_AgendaCasamentos::ClientDataSetFONEGetText(QLatin1String(c.guardado), false),
                  QLatin1String(c.guardado));
    }
}

// Process 4 is left out by its type, 5 by its book entry and 6 by its date, one day after the
// period ends. Here the report differs from the scheduler, which does show a registered ceremony.
TEST_F(AgendaCasamentosTest, ORelatorioAgrupaPorDiaOsProcessosSemLivroDoPeriodo)
{
    Casamento(1, "2026-05-21", "16:00:00", {"FONE='12345678'", "OUTROFONE='1234567'"});
    Casamento(2, "2026-05-21", "10:30:00", {"TIPOCASAMENTO='R'", "FONE='123456789'", "NOMELOCALCASAMENTO='IGREJA MATRIZ'"});
    Casamento(3, "2026-05-23", "09:00:00", {"OUTROFONE='987654321'"});
    Casamento(4, "2026-05-21", "11:00:00", {"TIPOCASAMENTO='U'"});
    Casamento(5, "2026-05-22", "11:00:00", {"LIVROCASAMENTO=3", "FOLHACASAMENTO=5", "ORDEMCASAMENTO=9"});
    Casamento(6, "2026-05-28", "11:00:00");  // after the week
    TfrmRel_AgendaCasamentos f;
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Relatório - Agenda de Casamentos"));
    // Item 2 stands for both types, 0 for civil and 1 for religious, as the titles checked below
    // show. The proposed period runs from today to seven days later.
    EXPECT_EQ(f.RdGrpTipoCasamento->ItemIndex(), 2);
    EXPECT_EQ(f.QZ_DateEdit_Inicio->Data(), Dia(2026, 5, 20));
    EXPECT_EQ(f.QZ_DateEdit_Final->Data(), Dia(2026, 5, 27));

    const QString pdf = Gera(f);
    if (const QByteArray telas = qgetenv("CARTORIO_TELAS"); !telas.isEmpty())
        QFile::copy(pdf, QDir(QString::fromLocal8Bit(telas)).filePath(QStringLiteral("RelAgendaCasamentos.pdf")));
    const QString t = Texto(pdf);
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral(
        "Relatório Agenda de Casamentos - Tipo: Civil/Religioso\\s+no període de: 20/05/2026 à 27/05/2026"))))
        << t.toStdString();
    const qsizetype dia21 = t.indexOf(QStringLiteral("Casamentos agendados no dia: 21/05/2026"));
    const qsizetype dia23 = t.indexOf(QStringLiteral("Casamentos agendados no dia: 23/05/2026"));
    ASSERT_GE(dia21, 0) << t.toStdString();
    ASSERT_GT(dia23, dia21);
    // The 22nd has only process 5, which is left out, so that day gets no heading of its own.
    EXPECT_EQ(t.count(QStringLiteral("Casamentos agendados no dia:")), 2);
    // Positions in the extracted text stand for the printed order. Process 2 was inserted after 1
    // but takes place at 10:30 and not at 16:00, so it must come first under the same day.
    const qsizetype p2 = t.indexOf(QStringLiteral("NOIVO 2")), p1 = t.indexOf(QStringLiteral("NOIVO 1")),
                    p3 = t.indexOf(QStringLiteral("NOIVO 3"));
    EXPECT_TRUE(dia21 < p2 && p2 < p1 && p1 < dia23 && dia23 < p3) << t.toStdString();
    // Only the first phone is filled in, and the empty second one leaves nothing but space between
    // the number and the place.
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("10:30\\s+NOIVO 2\\s+NOIVA 2\\s+12345-6789\\s+IGREJA MATRIZ\\s+Religioso"))))
        << t.toStdString();
    // Both phones are printed, each formatted by its own length: eight digits get the hyphen and
    // seven stay as they are.
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("16:00\\s+NOIVO 1\\s+NOIVA 1\\s+1234-5678\\s+1234567\\s+SALA DE CASAMENTOS\\s+Civil"))))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("09:00\\s+NOIVO 3\\s+NOIVA 3\\s+98765-4321"))));
    for (const char* ausente : {"NOIVO 4", "NOIVO 5", "NOIVO 6"})
        EXPECT_FALSE(t.contains(QLatin1String(ausente))) << ausente;
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Página:\\s*1\\s*de\\s*1"))));

    // One kind alone, and a period of one day.
    f.RdGrpTipoCasamento->DefineItemIndex(0);
    // With both ends on the 21st, the ceremony at 16:00 is still found, so the last day counts as
    // a whole.
    f.QZ_DateEdit_Inicio->DefineData(Dia(2026, 5, 21));
    f.QZ_DateEdit_Final->DefineData(Dia(2026, 5, 21));
    const QString civil = Texto(Gera(f, QStringLiteral("civil.pdf")));
    EXPECT_TRUE(civil.contains(QRegularExpression(QStringLiteral("Tipo: Civil\\s+no període de: 21/05/2026 à 21/05/2026"))));
    EXPECT_TRUE(civil.contains(QStringLiteral("NOIVO 1")));
    // Process 2 is on the right day but religious, and 3 is civil but on the 23rd: one tests the
    // type and the other the period.
    EXPECT_FALSE(civil.contains(QStringLiteral("NOIVO 2")));
    EXPECT_FALSE(civil.contains(QStringLiteral("NOIVO 3")));
    f.RdGrpTipoCasamento->DefineItemIndex(1);
    const QString religioso = Texto(Gera(f, QStringLiteral("religioso.pdf")));
    EXPECT_TRUE(religioso.contains(QStringLiteral("Tipo: Religioso")));
    EXPECT_TRUE(religioso.contains(QStringLiteral("NOIVO 2")));
    EXPECT_FALSE(religioso.contains(QStringLiteral("NOIVO 1")));
}

// Each refused period has its own message number: 118 when the start is after the end, 114 when
// the start is missing and 115 when the end is missing. An empty TDateTime stands for a field left
// blank.
TEST_F(AgendaCasamentosTest, UmPeriodoIncompletoOuInvertidoERecusadoSemRelatorio)
{
    Casamento(1, "2026-05-21", "16:00:00");
    TfrmRel_AgendaCasamentos f;
    f.show();
    const struct {
        TDateTime inicio, fim;
        int numero;
    } casos[] = {{Dia(2026, 5, 22), Dia(2026, 5, 21), 118}, {TDateTime(), Dia(2026, 5, 21), 114},
                 {Dia(2026, 5, 21), TDateTime(), 115}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        // Clearing the recorder first makes the first message read below belong to this case and
        // not to the one before.
        TApresentadorGravador::Global().Limpa();
        f.QZ_DateEdit_Inicio->DefineData(c.inicio);
        f.QZ_DateEdit_Final->DefineData(c.fim);
        EXPECT_TRUE(Gera(f).isEmpty());
        ASSERT_FALSE(TApresentadorGravador::Global().mensagens.isEmpty());
        EXPECT_EQ(TApresentadorGravador::Global().mensagens.first().numero, c.numero);
        // A refusal leaves the data set closed, and Gera returns an empty path.
        EXPECT_FALSE(f.ClientDataSet.Ativo());
    }
    // Dates after today are the report's purpose.
    f.QZ_DateEdit_Inicio->DefineData(Dia(2026, 5, 21));
    // The same form, after three refusals, must still produce a report once its period is valid.
    f.QZ_DateEdit_Final->DefineData(Dia(2026, 6, 30));
    EXPECT_TRUE(Texto(Gera(f)).contains(QStringLiteral("NOIVO 1")));
}

TEST_F(AgendaCasamentosTest, UmDiaQueCabeNumaPaginaNaoSeParte)
{
    // How many ceremonies of one day fill a page.
    TfrmRel_AgendaCasamentos f;
    f.show();
    // Forty ceremonies on one day are meant to overflow a page, so that its capacity can be read
    // from the report and need not be written here as a number.
    for (int i = 1; i <= 40; ++i)
        Casamento(i, "2026-05-21", "08:00:00");
    ASSERT_FALSE(Gera(f).isEmpty());
    int porPagina = 0;
    // Rows count from 0 and pages from 1, so the loop ends with the number of rows on the first
    // page. The limit of 40 keeps it within the rows that exist.
    while (porPagina < 40 && f.Report.PaginaDaLinha(porPagina) == 1)
        ++porPagina;
    // If all forty fitted, no capacity would have been measured. The lower bound leaves at least
    // three rows for the first day once two are taken off.
    ASSERT_LT(porPagina, 40);
    ASSERT_GT(porPagina, 4);
    // A first day two lines short of a page, then a day of four: the second
    // day starts the next page whole.
    Sql("DELETE FROM CASAMENTO");
    // The processes went first because they refer to the couples. The couples go too, since the
    // same numbers are inserted again below.
    Sql("DELETE FROM NOIVO");
    Sql("DELETE FROM NOIVA");
    // With a capacity of 20, for example, 18 rows go to the 21st. The space left is too small for
    // the four of the 22nd, which would be split if the report simply went on filling the page.
    for (int i = 1; i <= porPagina - 2; ++i)
        Casamento(i, "2026-05-21", "08:00:00");
    // Numbers from 100 up keep the second day's couples apart from those of the first.
    for (int i = 100; i < 104; ++i)
        Casamento(i, "2026-05-22", "08:00:00");
    const QString pdf = Gera(f, QStringLiteral("paginas.pdf"));
    ASSERT_EQ(Paginas(pdf), 2);
    const QString p1 = Texto(pdf, 1), p2 = Texto(pdf, 2);
    // Not even the heading of the second day may stay at the foot of the first page.
    EXPECT_FALSE(p1.contains(QStringLiteral("22/05/2026")));
    EXPECT_TRUE(p2.contains(QStringLiteral("Casamentos agendados no dia: 22/05/2026")));
    for (int i = 100; i < 104; ++i)
        EXPECT_TRUE(p2.contains(QStringLiteral("NOIVO %1").arg(i))) << i;
}

}  // namespace
