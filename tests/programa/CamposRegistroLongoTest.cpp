// Every record form opened in Alterar on an entry written at its columns'
// full widths, as the program opens it: each field that shows a column
// holds the whole stored value (never the first characters of it), a save
// that changes nothing gives back every column as it was, and a list whose
// column is empty stays empty.
#include "birth/nascimento/FrmRegistroNascimento.h"
#include "birth/nascimento/NascimentoCTR.h"
#include "death/ObitoCTR.h"
#include "death/registro/FrmRegistroObito.h"
#include "entries/comum/FormRegistroCivil.h"
#include "marriage/processo/FrmProcessoCasamento.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "tests/programa/RegistrosLongos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The text of a field as the column keeps it: a masked field without its punctuation and blanks.
QString TextoGuardado(const QLineEdit& e)
{
    // Without a mask the text is compared exactly as shown, so its spaces and punctuation count.
    if (e.inputMask().isEmpty())
        return e.text();
    QString t;
    // Keeping just letters and digits undoes the mask: a field showing 05/12/2026 gives 05122026,
    // and one with nothing typed gives an empty text, which the caller then passes over as too
    // short.
    for (const QChar c : e.text())
        if (c.isLetterOrNumber())
            t += c;
    return t;
}

// One form to test: the suffix of the test's name, the action that opens the form, and the tables
// its fields come from. The first table also decides how AbreEmAlteracao searches.
struct TCaso {
    const char* nome;
    const char* acao;
    QStringList tabelas;
};

class CamposRegistroLongo : public TProgramaComRegistrosLongos, public ::testing::WithParamInterface<TCaso> {
protected:
    // Opens the form, brings entry 71 into its grid and starts Alterar on it. It returns null just
    // when the form did not open. A search that fails is reported but still returns the form, so
    // the caller must check go_Operacao before relying on the edit.
    TFrmCadastro* AbreEmAlteracao(const TCaso& c)
    {
        auto* f = AbreCadastro(QLatin1String(c.acao));
        if (!f)
            return nullptr;
        // Birth and death reload the grid straight from the key. The other forms go through their
        // own search controls, and the casts must fail for those before the table name is looked
        // at.
        if (auto* n = qobject_cast<TFrmRegistroNascimento*>(f))
            EXPECT_TRUE(FormRegistroCivil::RecarregaGradePorChave(*n, TNascimentoCTR::Especie(), 71));
        else if (auto* o = qobject_cast<TFrmRegistroObito*>(f))
            EXPECT_TRUE(FormRegistroCivil::RecarregaGradePorChave(*o, TObitoCTR::Especie("N"), 71));
        else if (c.tabelas.first() == QLatin1String("PATERNIDADE")) {
            // "%" finds every request, as a clerk lists them all.
            f->LbldEdtPesquisarPorCadastro->setText(QStringLiteral("%"));
            f->SpdBtnLocalizar->click();
            QApplication::processEvents();
        } else {
            // The change handler is called by hand because setCurrentIndex signals nothing when
            // "Processo" is already the current item, and the search has to run on that field.
            f->CmbBxCampoPesquisa->setCurrentIndex(f->CmbBxCampoPesquisa->findText(QStringLiteral("Processo")));
            f->CmbBxCampoPesquisaChange(f->CmbBxCampoPesquisa);
            f->LbldEdtPesquisarPorCadastro->setText("71");
            f->SpdBtnLocalizar->click();
            QApplication::processEvents();
        }
        // One row means that row 0, selected next, is the seeded entry. EXPECT is used because an
        // ASSERT returns without a value, which does not compile in a function that returns a
        // pointer.
        EXPECT_EQ(f->CDSConsulta().QuantidadeRegistros(), 1) << Textos().join("|").toStdString();
        f->cxGrdConsulta->selectRow(0);
        f->ActnAlterar->trigger();
        QApplication::processEvents();
        return f;
    }
};

// Works in two halves on the same open form. First the text of each field is matched against the
// values the seed wrote, then an untouched save is made and the columns are read back from the
// database. Both halves compare with escritos, so the entry must not be changed between the seed
// and the save.
TEST_P(CamposRegistroLongo, CadaCampoMostraOValorInteiroDaSuaColunaEUmaGravacaoSemMudancaDevolveTodasComoEram)
{
    const TCaso& c = GetParam();
    // Keyed by table and then by column, with each value as text.
    const QMap<QString, QMap<QString, QString>> escritos = SemeiaRegistrosLongos();
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    Gravador().Limpa();
    TFrmCadastro* f = AbreEmAlteracao(c);
    ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
    ASSERT_EQ(f->go_Operacao, opEdicao) << Textos().join("|").toStdString();

    // Each field against the column it shows, found by its value.
    QStringList cortados;
    // Counts the fields that show a whole column. Without it, a form with blank fields would pass,
    // since nothing would be found cut.
    int mostrados = 0;
    // findChildren goes down through every level, so fields inside tabs and panels are reached,
    // and also those belonging to no column, such as the search box. Nothing ties a field to its
    // column by name, hence the match by value.
    for (const QLineEdit* e : f->findChildren<QLineEdit*>()) {
        const QString mostra = TextoGuardado(*e);
        // Very short texts prove nothing: a lone "S" would be the start of many unrelated values
        // and be reported as cut.
        if (mostra.size() < 4)
            continue;
        // Both are kept until the tables have been walked, because a text can be the whole of one
        // column and the start of another. A whole match wins, whichever was met first.
        QString inteira, cortada;
        for (const QString& tabela : c.tabelas)
            for (auto it = escritos[tabela].cbegin(); it != escritos[tabela].cend(); ++it) {
                // Case is ignored here. For a stored "ABCDEF", a field showing "abcdef" is whole,
                // while one showing "ABCD" is noted as 4 of 6 characters. A text that matches
                // neither way is left out of both counts.
                if (it.value().compare(mostra, Qt::CaseInsensitive) == 0)
                    inteira = tabela + QLatin1Char('.') + it.key();
                else if (it.value().startsWith(mostra, Qt::CaseInsensitive))
                    cortada = QStringLiteral("%1 mostra %2 dos %3 caracteres de %4.%5")
                                  .arg(e->objectName())
                                  .arg(mostra.size())
                                  .arg(it.value().size())
                                  .arg(tabela, it.key());
            }
        if (!inteira.isEmpty()) {
            ++mostrados;
            // Room to type the column's whole width back after clearing it.
            if (e->inputMask().isEmpty() && e->maxLength() < mostra.size())
                cortados << QStringLiteral("%1 aceita %2 caracteres de %3").arg(e->objectName()).arg(e->maxLength()).arg(inteira);
        } else if (!cortada.isEmpty()) {
            cortados << cortada;
        }
    }
    // The faults are gathered and reported together, one to a line, so a single run names each cut
    // field.
    EXPECT_TRUE(cortados.isEmpty()) << cortados.join(QLatin1Char('\n')).toStdString();
    // Most of what was written is on the screen: the walk did find the fields.
    int escritosDoCaso = 0;
    for (const QString& tabela : c.tabelas)
        escritosDoCaso += int(escritos[tabela].size());
    // At least half of the written columns must be matched: for 41 columns, 20 fields give 40 and
    // fail, 21 give 42 and pass. Two fields showing the same value count twice.
    EXPECT_GE(2 * mostrados, escritosDoCaso) << mostrados << " de " << escritosDoCaso;

    Gravador().Limpa();
    // The answer has to be waiting before the save is triggered, since a question would come up
    // inside that call.
    Gravador().Responde(RESP_SIM);
    f->ActnGravar->trigger();
    QApplication::processEvents();
    // The return to opConsulta is the sign that the save went through. If it was refused, the
    // columns would still hold the seed's values and the comparison below would pass for nothing.
    ASSERT_EQ(f->go_Operacao, opConsulta) << Textos().join("|").toStdString();
    QStringList mudados;
    for (const QString& tabela : c.tabelas) {
        const TSementeLonga* s = nullptr;
        // The list is held in a local because s points into it. Looping over the returned
        // temporary would leave s dangling after the loop.
        const QList<TSementeLonga> sementes = SementesLongas();
        for (const TSementeLonga& x : sementes)
            if (x.tabela == tabela)
                s = &x;
        // A table named in the case but absent from the seeds stops the test here, before s is
        // followed.
        ASSERT_NE(s, nullptr);
        const QMap<QString, QString> lidos = LeColunas(tabela, s->chave, s->valorChave, escritos[tabela].keys());
        // This comparison is exact, unlike the one on the screen: a name saved back in capitals
        // counts as changed. A column missing from lidos reads as empty and is reported too,
        // unless the written value was itself empty.
        for (auto it = escritos[tabela].cbegin(); it != escritos[tabela].cend(); ++it)
            if (lidos.value(it.key()) != it.value())
                mudados << QStringLiteral("%1.%2: \"%3\" -> \"%4\"").arg(tabela, it.key(), it.value(), lidos.value(it.key()));
    }
    EXPECT_TRUE(mudados.isEmpty()) << mudados.join(QLatin1Char('\n')).toStdString();
}

// The marriage form shows columns of three tables, the entry and its two parties, so its fields
// are sought in each. The names become part of the test names, where the test library accepts
// letters, digits and underscores and no repeats.
INSTANTIATE_TEST_SUITE_P(Formularios, CamposRegistroLongo,
                         ::testing::Values(TCaso{"Nascimento", "ActnRegistroNascimento", {"NASCIMENTO"}},
                                           TCaso{"Obito", "ActnRegistroObito", {"OBITO"}},
                                           TCaso{"Casamento", "ActnProcessoCasamento", {"CASAMENTO", "NOIVO", "NOIVA"}},
                                           TCaso{"Paternidade", "ActnPaternidade", {"PATERNIDADE"}}),
                         [](const ::testing::TestParamInfo<TCaso>& i) { return std::string(i.param.nome); });

class ListasVazias : public TProgramaComRegistrosLongos {};

// The two forms treat an empty list differently: the death form refuses to save until a sex is
// chosen, while the marriage form saves and leaves the column null. In both, the list must open
// with nothing chosen.
TEST_F(ListasVazias, UmaListaCujaColunaEstaVaziaNaoMostraEscolhaEAGravacaoNaoEscreveOQueOEscreventeNaoEscolheu)
{
    SemeiaRegistrosLongos();
    // Comes after the seed, which writes the row, and before the form reads it.
    Sql("UPDATE OBITO SET SEXO = NULL WHERE CODOBITO = 71");
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    {
        // The sex a death must have is asked for, never taken as "Masculino".
        auto* f = dynamic_cast<TFrmRegistroObito*>(AbreCadastro("ActnRegistroObito"));
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(FormRegistroCivil::RecarregaGradePorChave(*f, TObitoCTR::Especie("N"), 71));
        f->cxGrdConsulta->selectRow(0);
        f->ActnAlterar->trigger();
        ASSERT_EQ(f->go_Operacao, opEdicao) << Textos().join("|").toStdString();
        // Index -1 is a combo box with no choice. Index 0 would be its first item, which a save
        // could then write as though the clerk had picked it.
        EXPECT_EQ(f->QZ_ComboSelecao_Sexo->currentIndex(), -1);
        EXPECT_TRUE(f->QZ_ComboSelecao_Sexo->currentText().isEmpty());
        Gravador().Limpa();
        Gravador().Responde(RESP_SIM);
        f->ActnGravar->trigger();
        // The refused save must leave the form in edition, because the same form is then given a
        // sex and saved again without being reopened.
        EXPECT_EQ(f->go_Operacao, opEdicao);
        EXPECT_TRUE(Textos().join("|").contains(QStringLiteral("Sexo"))) << Textos().join("|").toStdString();
        // The null in the database shows that the refusal came before anything was written to this
        // column.
        EXPECT_TRUE(Escalar("SELECT SEXO FROM OBITO WHERE CODOBITO = 71").isNull());
        f->QZ_ComboSelecao_Sexo->SetTexto(QStringLiteral("F"), -1);
        f->ActnGravar->trigger();
        ASSERT_EQ(f->go_Operacao, opConsulta) << Textos().join("|").toStdString();
        EXPECT_EQ(Escalar("SELECT SEXO FROM OBITO WHERE CODOBITO = 71").toString(), QStringLiteral("F"));
        // A value the column holds (12 digits of an older form) comes back whole.
        EXPECT_EQ(Escalar("SELECT CHAR_LENGTH(DECL_OBITO) FROM OBITO WHERE CODOBITO = 71").toInt(), 12);
    }
    {
        // Nothing in this test clears DISPENSAEDITAL, so this half counts on the seed leaving it
        // null.
        auto* f = dynamic_cast<TFrmProcessoCasamento*>(AbreCadastro("ActnProcessoCasamento"));
        ASSERT_NE(f, nullptr);
        f->CmbBxCampoPesquisa->setCurrentIndex(f->CmbBxCampoPesquisa->findText(QStringLiteral("Processo")));
        f->CmbBxCampoPesquisaChange(f->CmbBxCampoPesquisa);
        f->LbldEdtPesquisarPorCadastro->setText("71");
        f->SpdBtnLocalizar->click();
        QApplication::processEvents();
        f->cxGrdConsulta->selectRow(0);
        f->ActnAlterar->trigger();
        ASSERT_EQ(f->go_Operacao, opEdicao) << Textos().join("|").toStdString();
        EXPECT_FALSE(f->QZ_ComboSelecao_DispensaEdital->currentText().contains(QStringLiteral("Sim")));
        EXPECT_EQ(f->QZ_ComboSelecao_DispensaEdital->currentIndex(), -1);
        Gravador().Limpa();
        Gravador().Responde(RESP_SIM);
        f->ActnGravar->trigger();
        // Unlike the sex of a death, this empty list does not hold back the save.
        ASSERT_EQ(f->go_Operacao, opConsulta) << Textos().join("|").toStdString();
        // Asks for null itself: a default such as "N", or an empty text, would fail here.
        EXPECT_TRUE(Escalar("SELECT DISPENSAEDITAL FROM CASAMENTO WHERE PROCESSO = 71").isNull());
    }
}

}  // namespace
