// The INFODIP export form on a database made by criabanco: the period's
// deaths selected by the office's locality, state, age and unit of age, the
// file read back here as the court reads it (windows-1252, eleven fields on
// ";", CR LF), the messages of a bad or empty period, the selection served
// by an index, and the form opened from the ribbon through the program's
// wiring.
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/system/PastaPrograma.h"
#include "exports/infodip/FrmExportaTRE_INFODIP.h"
#include "shell/controls/QZ_DateEdit.h"
#include "tests/programa/ProgramaReal.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/DatasTeste.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStringDecoder>
#include <firebird/Interface.h>

namespace {

using DatasTeste::D;

// An entry as the death form leaves it.
void Obito(const std::function<void(const QString&)>& p_Sql, int p_Cod, const char* p_Valores)
{
    // p_Valores holds the values from CODLOCALIDADE on, as ready SQL. It is read as UTF-8 because
    // names in it carry accents, and it is put in last, so nothing in it is searched for
    // placeholders.
    p_Sql(QStringLiteral("INSERT INTO OBITO (CODOBITO, TIPOREGISTRO, NATIMORTO, FRENTEVERSO, CODLOCALIDADE, "
                         "SITUACAOREGISTRO, UDVIDA, IDADE, NOME, NOMEPAI, NOMEMAE, DATANASC, DATAOBITO, DATAREGISTRO, "
                         "CODCIDADE_1, TITULOELEITORAL, CPF, LIVROOBITO, FOLHAOBITO, ORDEMOBITO) VALUES "
                         "(%1, 'R', 'N', 'F', %2)")
              .arg(p_Cod)
              .arg(QString::fromUtf8(p_Valores)));
}

// The deaths of February 2024; the office's locality is 2.
void Fevereiro(const std::function<void(const QString&)>& p_Sql)
{
    p_Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (1, 'SÃO JOÃO DEL-REI', 'MG', '3162500', 'BRASIL')");
    // A city without a state: the entry that uses it is expected with an empty birthplace field.
    p_Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (2, 'SEM ESTADO', '', '0000000', 'BRASIL')");
    // Exactly 16, the lowest age that is sent. Death and registration fall on different days, so
    // the file shows which one it carries.
    Obito(p_Sql, 1, "2, 'A', 'A', '16', 'BRUNO DEZESSEIS', 'PAI', 'MÃE', '2008-01-01', '2024-02-02', "
                    "'2024-02-03', 1, '123456789012', '52998224725', 3, 10, 30");
    // The age has blanks around it and must still be read as 80. The day of death is missing, so
    // the day of registration, the last of the period, is expected in its place.
    Obito(p_Sql, 2, "2, 'A', 'A', ' 80 ', 'ANA OITENTA', '', 'ROSA', NULL, NULL, '2024-02-29', 2, '', '', 3, 10, "
                    "31");
    // Left out: 15 years, an age that is no number, 20 months, cancelled, another locality, March.
    Obito(p_Sql, 3, "2, 'A', 'A', '15', 'CARLOS QUINZE', '', '', NULL, NULL, '2024-02-05', 1, '', '', 3, 11, 32");
    // IDADE is text, so the selection must pass over a value like this without failing on the
    // conversion.
    Obito(p_Sql, 4, "2, 'A', 'A', 'x', 'DORA SEM IDADE', '', '', NULL, NULL, '2024-02-05', 1, '', '', 3, 11, 33");
    Obito(p_Sql, 5, "2, 'A', 'M', '20', 'EVA MESES', '', '', NULL, NULL, '2024-02-05', 1, '', '', 3, 11, 34");
    Obito(p_Sql, 6, "2, 'C', 'A', '70', 'FABIO CANCELADO', '', '', NULL, NULL, '2024-02-05', 1, '', '', 3, 11, 35");
    Obito(p_Sql, 7, "1, 'A', 'A', '70', 'GIL LOCALIDADE UM', '', '', NULL, NULL, '2024-02-05', 1, '', '', 1, 1, 1");
    Obito(p_Sql, 8, "2, 'A', 'A', '70', 'HUGO MARÇO', '', '', NULL, NULL, '2024-03-01', 1, '', '', 3, 12, 36");
}

class FrmExportaTRE_INFODIPTest : public TTesteComServidor {
protected:
    FrmExportaTRE_INFODIPTest()
        : TTesteComServidor(true)
    {
    }
    void SetUp() override
    {
        TTesteComServidor::SetUp();
        // Locality 2 is the one most rows of Fevereiro carry; the row of locality 1 has to stay
        // out.
        TCartorio::CodLocalidade = 2;
        // The form starts with this day in both date fields.
        DataServidor::Define(D(2024, 3, 10));
    }
    void TearDown() override
    {
        // The form goes before the static state and the server it was using.
        m_Form.reset();
        TCartorio::CodLocalidade = 0;
        DataServidor::Limpa();
        TTesteComServidor::TearDown();
    }
    TFrmExportaTRE_INFODIP& Form()
    {
        if (!m_Form) {
            m_Form = std::make_unique<TFrmExportaTRE_INFODIP>();
            m_Form->show();
            QApplication::processEvents();
        }
        return *m_Form;
    }
    // An empty TDateTime leaves the date field without a date, which is how the missing start and
    // end are tried.
    void Gera(TDateTime p_Inicio, TDateTime p_Fim)
    {
        Form().QZ_DateEdit_Inicio->DefineData(p_Inicio);
        Form().QZ_DateEdit_Final->DefineData(p_Fim);
        Gravador().Limpa();
        Form().findChild<QPushButton*>("BtBtnExportaTRE_INFODIP")->click();
        QApplication::processEvents();
    }
    static QString Transmitir() { return PastaPrograma() + "INFODIP/A_TRANSMITIR/"; }

    std::unique_ptr<TFrmExportaTRE_INFODIP> m_Form;
};

// The court's reading: windows-1252, CR LF after every line, eleven fields.
QList<QStringList> Linhas(const QString& p_Caminho)
{
    // The checks are EXPECT and not ASSERT because a function that returns a value cannot use
    // ASSERT; after a failure it goes on and returns what it could read.
    QFile f(p_Caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << p_Caminho.toStdString();
    const QByteArray bytes = f.readAll();
    QStringDecoder ansi("windows-1252");
    const QString texto = ansi.decode(bytes);
    EXPECT_FALSE(ansi.hasError());
    EXPECT_TRUE(texto.endsWith("\r\n"));
    QStringList partes = texto.split("\r\n");
    // The text ends in CR LF, so split leaves one empty piece after the last line, which is not an
    // entry.
    partes.removeLast();
    QList<QStringList> linhas;
    for (const QString& l : partes) {
        EXPECT_FALSE(l.contains('\r') || l.contains('\n'));
        linhas << l.split(';');
        // Empty fields keep their separators, so each line must split into eleven even when most
        // of them are blank.
        EXPECT_EQ(linhas.last().size(), 11) << l.toStdString();
    }
    return linhas;
}

TEST_F(FrmExportaTRE_INFODIPTest, TheDeathsOfSixteenYearsAndMoreOfTheOfficesLocalityBecomeTheFile)
{
    Fevereiro([this](const QString& s) { Sql(s); });
    EXPECT_EQ(Form().QZ_DateEdit_Inicio->Data(), D(2024, 3, 10));
    EXPECT_EQ(Form().QZ_DateEdit_Final->Data(), D(2024, 3, 10));
    Gera(D(2024, 2, 1), D(2024, 2, 29));
    // The name carries both days of the period, as day, month and year.
    const QString caminho = Transmitir() + "INFODIP_01_02_2024_A_29_02_2024.TXT";
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, "Registros exportados com sucesso!\r\nArquivo gerado:\r\n" + caminho);
    EXPECT_TRUE(Form().BtBtnExportaTRE_INFODIP->isEnabled());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Checked on the raw bytes: in windows-1252 the accented letter is the single byte C3, where
    // UTF-8 would write two.
    EXPECT_TRUE(f.readAll().contains("S\xC3O JO\xC3O DEL-REI/MG"));
    // The order is by name, not by code or term: the entry inserted second comes first. Book 3
    // becomes "C-3", a CPF gets its prefix, and an empty CPF leaves the field empty with no
    // prefix.
    const QList<QStringList> esperado = {
        {"ANA OITENTA", "", "", "ROSA", "", "", "", "29/02/2024", "C-3", "10", "31"},
        {"BRUNO DEZESSEIS", "01/01/2008", "PAI", "MÃE", "SÃO JOÃO DEL-REI/MG", "123456789012", "CPF 52998224725",
         "02/02/2024", "C-3", "10", "30"},
    };
    EXPECT_EQ(Linhas(caminho), esperado);
}

TEST_F(FrmExportaTRE_INFODIPTest, ABadPeriodShowsItsNumberedMessageAndAnEmptyOneWritesNothing)
{
    Fevereiro([this](const QString& s) { Sql(s); });
    // Each period breaks one rule and has its own number: no start, no end, a start in 2099, an
    // end in 2099, and a start after the end.
    const struct {
        TDateTime inicio, fim;
        int codigo;
    } casos[] = {
        {TDateTime(), D(2024, 2, 29), 114},
        {D(2024, 2, 1), TDateTime(), 115},
        {D(2099, 1, 1), D(2099, 1, 2), 116},
        {D(2024, 2, 1), D(2099, 1, 2), 117},
        {D(2024, 2, 29), D(2024, 2, 1), 118},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        Gera(c.inicio, c.fim);
        ASSERT_EQ(Gravador().mensagens.size(), 1);
        EXPECT_EQ(Gravador().mensagens[0].numero, c.codigo);
        // The button must come back after each refusal, since the same form is used for the next
        // case.
        EXPECT_TRUE(Form().BtBtnExportaTRE_INFODIP->isEnabled());
    }
    Gera(D(2023, 1, 1), D(2023, 1, 31));
    EXPECT_EQ(Gravador().mensagens.size(), 1);
    // value(0) gives an empty message when the list is empty, so a failed count above does not
    // turn into a crash here.
    EXPECT_EQ(Gravador().mensagens.value(0).texto,
              "Não há registros para exportação para o INFODIP no período informado.");
    // Not even the folder may exist, after the five refused periods and the empty one.
    EXPECT_FALSE(QDir(Transmitir()).exists());
}

TEST_F(FrmExportaTRE_INFODIPTest, TheSelectionFindsThePeriodThroughTheIndexOnTheDayOfRegistration)
{
    auto conexao = NovaConexao();
    conexao->IniciaTransacao();
    Firebird::ThrowStatusWrapper st(Firebird::fb_get_master_interface()->getStatus());
    // The statement the form itself uses, with the days already in it, so the plan checked is that
    // of the real selection.
    const QByteArray sql = TFrmExportaTRE_INFODIP::SqlSelecao(D(2024, 2, 1), D(2024, 2, 29)).toLatin1();
    Firebird::IStatement* s = conexao->Anexo()->prepare(&st, conexao->Transacao(), 0, sql.constData(), 3, 0);
    const std::string plano = s->getPlan(&st, false);
    s->free(&st);
    st.dispose();
    EXPECT_EQ(plano.find("NATURAL"), std::string::npos) << plano;
    // Deaths are read from one table, so the full name of the index can be required.
    EXPECT_NE(plano.find("IX_OBITO_DATAREGISTRO"), std::string::npos) << plano;
    conexao->Rollback();
}

class ExportaINFODIPPrograma : public TProgramaReal {};

TEST_F(ExportaINFODIPPrograma, TheRibbonActionOpensTheFormAndItWritesTheFileOfTheOfficesLocality)
{
    // Here the locality comes from the office's row and not from TCartorio set by hand.
    Sql("UPDATE PARAMETRO_CARTORIO SET CODLOCALIDADE = 2 WHERE ID = 1");
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    Fevereiro([this](const QString& s) { Sql(s); });
    Gravador().Limpa();
    auto* form = dynamic_cast<TFrmExportaTRE_INFODIP*>(AbreAba("ActnTRE_INFODIP"));
    ASSERT_NE(form, nullptr) << Textos().join("|").toStdString();
    Foto(*Principal().window(), "exporta_tre_infodip");
    // The form proposes the current day, so February 2024 has to be filled in before the click.
    form->QZ_DateEdit_Inicio->DefineData(D(2024, 2, 1));
    form->QZ_DateEdit_Final->DefineData(D(2024, 2, 29));
    form->BtBtnExportaTRE_INFODIP->click();
    QApplication::processEvents();
    const QString caminho = Pasta() + "INFODIP/A_TRANSMITIR/INFODIP_01_02_2024_A_29_02_2024.TXT";
    ASSERT_TRUE(Textos().contains("Registros exportados com sucesso!\r\nArquivo gerado:\r\n" + caminho))
        << Textos().join("|").toStdString();
    const QList<QStringList> linhas = Linhas(caminho);
    // Of the eight deaths inserted only two fit, so a wrong locality would show in this count.
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].value(0), "ANA OITENTA");
    EXPECT_EQ(linhas[1].value(0), "BRUNO DEZESSEIS");
}

}  // namespace
