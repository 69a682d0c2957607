// Holidays on a real database: saving, the yearly copy of the fixed ones,
// deletion, and the deadline in business and calendar days over them.
#include "documents/feriados/CalculoPrazo.h"
#include "documents/feriados/FeriadoCTR.h"
#include "tests/registers/ComBancoRegistros.h"

#include <gtest/gtest.h>

namespace {

// The tests write their rows with plain SQL and then call the functions under test against the
// same database. Messages that would go to the user are read back from Gravador(), so a test
// clears it before it counts messages from a new step.
class FeriadoTest : public TTesteRegistros {
protected:
    // Inserts one holiday with the next generator key. Only the description has its single quotes
    // doubled, which is enough for "DIA BISSEXTO D'OESTE"; date and type go into the SQL as they
    // are. The three-argument arg() fills the placeholders in one pass, so a "%1" inside a
    // description would not be replaced again.
    void Feriado(const char* p_Data, const char* p_Tipo, const QString& p_Descricao) const
    {
        Sql(QStringLiteral("INSERT INTO FERIADO (ID_FERIADO, DATA, TIPO, DESCRICAO) VALUES (GEN_ID(ID_FERIADO_GEN, 1), "
                           "'%1', '%2', '%3')")
                .arg(QString::fromLatin1(p_Data), QString::fromLatin1(p_Tipo), QString(p_Descricao).replace("'", "''")));
    }
    // Gives the holidays of one year as "dd/MM type description", oldest first, for example "25/12
    // F NATAL". It reads through a connection of its own, so what it returns is what the database
    // holds and not what an object in memory still carries.
    QStringList Datas(int p_Ano) const
    {
        QStringList r;
        auto con = NovaConexao();
        TComandoFirebird cmd(*con, QStringLiteral("SELECT DATA, TIPO, DESCRICAO FROM FERIADO WHERE EXTRACT(YEAR FROM "
                                                  "DATA) = %1 ORDER BY DATA")
                                       .arg(p_Ano));
        cmd.Abre();
        while (cmd.Proximo())
            r << cmd.Valor(0).toDate().toString(QStringLiteral("dd/MM")) + QLatin1Char(' ') + cmd.Valor(1).toString()
                     + QLatin1Char(' ') + cmd.Valor(2).toString();
        cmd.Fecha();
        return r;
    }
};

// Takes day, month, year as dates are written in Portuguese, while QDate wants the year first:
// D(25, 12, 2024) is QDate(2024, 12, 25).
QDate D(int d, int m, int a)
{
    return QDate(a, m, d);
}

}  // namespace

TEST_F(FeriadoTest, UmFeriadoNovoEhGravadoEOsCamposObrigatoriosRecusados)
{
    // With the generator at 4 the next key is 5, which the new record must show.
    Sql("SET GENERATOR ID_FERIADO_GEN TO 4");
    auto f = TFeriadoCTR::NovoRegistro();
    EXPECT_EQ(f->ID_FERIADO, 5);
    EXPECT_TRUE(f->DATA.Vazia());
    EXPECT_TRUE(f->TIPO.isEmpty());
    // The key is spoiled on purpose. After the save it is 5 again, so the save sets the key
    // itself, and the 5 shown before had not used up the number.
    f->ID_FERIADO = -1;
    f->DATA = TDateTime::DeData(D(25, 12, 2024));
    // The blanks around type and description must be gone in the stored row, as the exact text
    // compared below shows.
    f->TIPO = QStringLiteral(" F ");
    f->DESCRICAO = QStringLiteral("  NATAL  ");
    ASSERT_TRUE(Grava(*f)) << Gravador().mensagens.value(0).texto.toStdString();
    EXPECT_EQ(f->ID_FERIADO, 5);
    EXPECT_EQ(Datas(2024), QStringList{QStringLiteral("25/12 F NATAL")});
    auto lido = TFeriadoCTR::CarregaObjeto(QStringLiteral("5"));
    EXPECT_EQ(lido->DESCRICAO, QStringLiteral("NATAL"));
    EXPECT_EQ(lido->DATA.Data(), D(25, 12, 2024));

    // In each round one required column is left blank and the other two are valid, so the message
    // must end with just that column's label.
    const struct {
        const char* coluna;
        QString legenda;
    } casos[] = {{"DESCRICAO", QStringLiteral("Descrição")}, {"TIPO", QStringLiteral("Tipo")}, {"DATA", QStringLiteral("Data")}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.coluna);
        Gravador().Limpa();
        auto g = TFeriadoCTR::NovoRegistro();
        g->ID_FERIADO = -1;
        g->DATA = TDateTime::DeData(D(1, 1, 2025));
        g->TIPO = QStringLiteral("F");
        g->DESCRICAO = QStringLiteral("ANO NOVO");
        // An empty date needs an empty TDateTime. The text columns get two blanks instead, which
        // shows that blanks alone count as not filled in.
        if (QByteArray(c.coluna) == "DATA")
            g->DATA = TDateTime();
        else
            g->DefineValor(c.coluna, QStringLiteral("  "));
        EXPECT_FALSE(Grava(*g));
        ASSERT_EQ(Numeros(), QList<int>{16});
        EXPECT_EQ(Gravador().mensagens[0].texto, QStringLiteral("Campo(s) de preenchimento obrigatório: (FERIADO)\r\n") + c.legenda);
    }
    // Still only the first holiday: the three refused saves wrote nothing.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM FERIADO").toInt(), 1);

    QString select, from, fixo, filtro, ordem, ativo, inativo;
    // The call fills its arguments by reference. The filter asks for a null key, which the saved
    // row does not have, so the query as built here would not list it.
    f->CarregaSelectConsulta(select, from, fixo, filtro, ordem, ativo, inativo);
    EXPECT_EQ(select + ' ' + from + ' ' + filtro + ' ' + ordem,
              QStringLiteral("SELECT DATA, TIPO, DESCRICAO, ID_FERIADO FROM FERIADO WHERE ID_FERIADO IS NULL ORDER BY DATA DESC"));

    EXPECT_TRUE(TFeriadoCTR::ExcluirFeriado(5));
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM FERIADO").toInt(), 0);
}

TEST_F(FeriadoTest, CopiaDosFixosParaOAnoSeguinte)
{
    // The base year 2024 gets three fixed holidays and a moving one, 2025 a moving one only, and
    // 2023 a moving one only. Each of these years drives one outcome of the copy below.
    Feriado("2024-01-01", "F", QStringLiteral("CONFRATERNIZAÇÃO"));
    Feriado("2024-02-29", "F", QStringLiteral("DIA BISSEXTO D'OESTE"));
    Feriado("2024-12-25", "F", QStringLiteral("NATAL"));
    Feriado("2024-02-13", "M", QStringLiteral("CARNAVAL"));
    Feriado("2025-03-04", "M", QStringLiteral("CARNAVAL"));
    Feriado("2023-05-30", "M", QStringLiteral("CORPUS CHRISTI"));

    // Moving holidays of the target year do not block; the 29 February has
    // no day in 2025 and stays out.
    ASSERT_TRUE(TFeriadoCTR::DuplicaFeriadosFixos(2024, 2025));
    // Two copies, 1 January and 25 December, join the moving holiday that was already there.
    // CARNAVAL of 13/02/2024 is type M and is not copied. The extra parentheses keep the macro
    // from splitting the list at its commas.
    EXPECT_EQ(Datas(2025), (QStringList{QStringLiteral("01/01 F CONFRATERNIZAÇÃO"), QStringLiteral("04/03 M CARNAVAL"),
                                        QStringLiteral("25/12 F NATAL")}));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, QStringLiteral("Feriados copiados com sucesso."));

    // 2025 now has fixed holidays: the copy is refused whole, naming 2025.
    Gravador().Limpa();
    // This holiday is not in 2025 yet and could be copied alone. That the count below stays at 3
    // shows that the copy does not fill gaps in a year that already has fixed holidays.
    Feriado("2024-11-15", "F", QStringLiteral("REPÚBLICA"));
    EXPECT_FALSE(TFeriadoCTR::DuplicaFeriadosFixos(2024, 2025));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, QStringLiteral("O ano de 2025 já tem feriados FIXOS cadastrados."));
    EXPECT_EQ(Datas(2025).size(), 3);

    // A base year with moving holidays only.
    Gravador().Limpa();
    // The target is 2034, a year with no holidays here, so the refusal can only come from the base
    // year.
    EXPECT_FALSE(TFeriadoCTR::DuplicaFeriadosFixos(2023, 2024 + 10));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, QStringLiteral("O ano de 2023 não tem feriados FIXOS cadastrados."));
    // Six rows from the start, two copies and the one added for 15 November make nine; the two
    // refused copies added none.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM FERIADO").toInt(), 9);
}

TEST_F(FeriadoTest, PrazosEmDiasUteisECorridos)
{
    // 2024's moving holidays as the office types them.
    Feriado("2024-02-12", "M", QStringLiteral("CARNAVAL"));
    Feriado("2024-02-13", "M", QStringLiteral("CARNAVAL"));
    Feriado("2024-05-30", "M", QStringLiteral("CORPUS CHRISTI"));
    // It lies before the 18 May used in the last check. The cases that start on 17 May take their
    // holidays from the table below, not from the database.
    Feriado("2024-05-17", "F", QStringLiteral("ANTES DO INÍCIO"));
    const QList<QDate> nenhum;
    // The start day is not counted. From Friday 17/05/2024 one business day is Monday 20, or
    // Saturday 18 when Saturdays count. A holiday on Monday moves it to Tuesday 21, while one on
    // Sunday 19 changes nothing, because that day was skipped anyway. Calendar days ignore
    // holidays: 31/01 plus 30 passes 29 February and ends on 01/03.
    const struct {
        QDate inicio;
        int dias;
        TTipoDiasPrazo tipo;
        bool sabado;
        QList<QDate> feriados;
        // When true, the holidays come from the database and the list above is ignored. From
        // Friday 09/02 one business day skips the weekend and both CARNAVAL days and ends on
        // Wednesday 14. From Wednesday 29/05 two business days skip Thursday 30, count Friday 31,
        // skip the weekend and end on Monday 03/06.
        bool doBanco;
        QDate final;
    } casos[] = {
        {D(17, 5, 2024), 1, TTipoDiasPrazo::Uteis, false, nenhum, false, D(20, 5, 2024)},
        {D(17, 5, 2024), 1, TTipoDiasPrazo::Uteis, true, nenhum, false, D(18, 5, 2024)},
        {D(17, 5, 2024), 1, TTipoDiasPrazo::Corridos, false, {D(18, 5, 2024)}, false, D(18, 5, 2024)},
        {D(31, 1, 2024), 30, TTipoDiasPrazo::Corridos, false, nenhum, false, D(1, 3, 2024)},
        {D(17, 5, 2024), 1, TTipoDiasPrazo::Uteis, false, {D(20, 5, 2024)}, false, D(21, 5, 2024)},
        {D(17, 5, 2024), 1, TTipoDiasPrazo::Uteis, false, {D(19, 5, 2024)}, false, D(20, 5, 2024)},
        {D(9, 2, 2024), 1, TTipoDiasPrazo::Uteis, false, {}, true, D(14, 2, 2024)},
        {D(29, 5, 2024), 2, TTipoDiasPrazo::Uteis, false, {}, true, D(3, 6, 2024)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE((c.inicio.toString() + QStringLiteral(" +%1").arg(c.dias)).toStdString());
        const QList<QDate> feriados = c.doBanco ? FeriadosAPartirDe(c.inicio) : c.feriados;
        EXPECT_EQ(CalculaPrazo(c.inicio, c.dias, c.tipo, c.sabado, feriados), c.final);
    }
    // Holidays before the start are never read.
    EXPECT_EQ(FeriadosAPartirDe(D(18, 5, 2024)), QList<QDate>{D(30, 5, 2024)});
}
