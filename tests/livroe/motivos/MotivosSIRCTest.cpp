// The fixed motive tables: their rows in order, the combos the annotation
// forms fill from them and the SIRC keys the movement files carry.
#include "livroe/motivos/MotivosSIRC.h"
#include "shell/controls/QZ_ComboSelecao.h"

#include <gtest/gtest.h>


namespace {

using TLoader = void (TMotivosSIRC::*)(TQZ_ComboSelecao&, const QString&);
using TLookup = QString (TMotivosSIRC::*)(const QString&, bool) const;

// One row for each motive table, holding pointers to the members of TMotivosSIRC that belong
// together: its list, its combo loader and its key look-up. The tests loop over these rows, so a
// new table needs only a new row here.
struct TTabela {
    const char* nome;
    const TMotivosSIRC::TListaMotivos& (TMotivosSIRC::*lista)() const;
    TLoader carrega;
    TLookup sigla;
    QStringList codigos;  // in the order the combo shows them
};

// The codes are in display order, not numeric order: 99 stands before 13 among the birth
// averbações and before 05 among the marriage ones. Sorting them would break the comparisons.
std::vector<TTabela> Tabelas()
{
    return {
        {"nascimento, averbação", &TMotivosSIRC::AverbaNasc, &TMotivosSIRC::CarregaAverbaNasc_ComboSelecao,
         &TMotivosSIRC::RetornaSiglaMotivoAverbaNasc,
         {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "99", "13", "14", "15"}},
        {"nascimento, anotação", &TMotivosSIRC::AnotacNasc, &TMotivosSIRC::CarregaAnotacNasc_ComboSelecao,
         &TMotivosSIRC::RetornaSiglaMotivoAnotaNasc, {"01", "02", "03", "04", "05", "06", "07", "99"}},
        {"casamento, averbação", &TMotivosSIRC::AverbaCasa, &TMotivosSIRC::CarregaAverbaCasa_ComboSelecao,
         &TMotivosSIRC::RetornaSiglaMotivoAverbaCasa, {"01", "02", "03", "04", "99", "05", "06"}},
        {"casamento, anotação", &TMotivosSIRC::AnotacCasa, &TMotivosSIRC::CarregaAnotacCasa_ComboSelecao,
         &TMotivosSIRC::RetornaSiglaMotivoAnotaCasa, {"01", "02", "03", "04", "05", "99"}},
        {"óbito, averbação", &TMotivosSIRC::AverbaObito, &TMotivosSIRC::CarregaAverbaObito_ComboSelecao,
         &TMotivosSIRC::RetornaSiglaMotivoAverbaObito, {"01", "02", "03", "99"}},
        {"óbito, anotação", &TMotivosSIRC::AnotacObito, &TMotivosSIRC::CarregaAnotacObito_ComboSelecao,
         &TMotivosSIRC::RetornaSiglaMotivoAnotaObito, {"01", "02", "99"}},
    };
}

// Reduces a list to its codes in stored order, so that a whole table can be compared at once and a
// failure prints both sequences.
QStringList Codigos(const TMotivosSIRC::TListaMotivos& p_Lista)
{
    QStringList r;
    for (const auto& m : p_Lista)
        r << m->CODMOTIVO;
    return r;
}

}  // namespace

TEST(MotivosSIRC, EveryTableHoldsItsRowsOnceInItsOwnOrderHoweverOftenItIsAskedFor)
{
    // The address is compared, not the content: repeated calls must give the same object, not an
    // equal copy.
    TMotivosSIRC& primeira = TMotivosSIRC::GetInstance();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(&TMotivosSIRC::GetInstance(), &primeira);
    for (const TTabela& t : Tabelas()) {
        SCOPED_TRACE(t.nome);
        // Comparing whole lists catches a missing, repeated or misplaced row alike; a table filled
        // twice would give each code twice.
        EXPECT_EQ(Codigos((primeira.*t.lista)()), t.codigos);
    }
}

TEST(MotivosSIRC, TheComboListsTheMotivesAfterTheChooseLineAndAnswersTheirCodes)
{
    TMotivosSIRC& m = TMotivosSIRC::GetInstance();
    for (const TTabela& t : Tabelas()) {
        SCOPED_TRACE(t.nome);
        TQZ_ComboSelecao combo;
        (m.*t.carrega)(combo, QString());
        // An empty second argument adds no line of its own, so the count is that of the motives
        // alone.
        ASSERT_EQ(combo.count(), t.codigos.size());
        (m.*t.carrega)(combo, QStringLiteral("#@$ | < Selecione >"));
        // The second load goes into the same combo and must replace the first. For the birth
        // averbações the count goes from 16 to 17; appending would give 33.
        ASSERT_EQ(combo.count(), t.codigos.size() + 1);
        // The choose line is written as code, bar and text: the combo shows what follows the bar
        // and answers what precedes it.
        EXPECT_EQ(combo.itemText(0), QStringLiteral("< Selecione >"));
        // Selecting by the code must find the choose line, whose code belongs to no motive.
        combo.SetTexto(QStringLiteral("#@$"), -1);
        EXPECT_EQ(combo.GetSigla(), QStringLiteral("#@$"));
        for (int i = 0; i < t.codigos.size(); ++i) {
            // Index 0 is the choose line, so motive i stands at i + 1. In the first table i = 12
            // selects item 13, whose code must be 99.
            combo.setCurrentIndex(i + 1);
            EXPECT_EQ(combo.GetSigla(), t.codigos[i]);
            EXPECT_EQ(combo.itemText(i + 1), (m.*t.lista)()[size_t(i)]->DESCRICAO);
        }
    }
    // "Outros" stands thirteenth among the birth averbações, fifth among the marriage ones.
    TQZ_ComboSelecao combo;
    // Loaded without the choose line, so item indexes equal list indexes here: 11 is code 12, 12
    // is code 99 and 13 is code 13.
    m.CarregaAverbaNasc_ComboSelecao(combo, QString());
    EXPECT_EQ(combo.itemText(11), QStringLiteral("Mudança de prenome ou qualquer alteração de nome"));
    EXPECT_EQ(combo.itemText(12), QStringLiteral("Outros"));
    EXPECT_EQ(combo.itemText(13), QStringLiteral("Perda ou reaquisição de nacionalidade brasileira"));
    // Values keeps code and description together, while itemText gives the description only.
    EXPECT_EQ(combo.Values().at(5), QStringLiteral("06 | Anotação de CPF"));
    m.CarregaAverbaCasa_ComboSelecao(combo, QString());
    EXPECT_EQ(combo.itemText(4), QStringLiteral("Outros"));
    EXPECT_EQ(combo.itemText(5), QStringLiteral("Restabelecimento da sociedade conjugal"));
    m.CarregaAnotacCasa_ComboSelecao(combo, QString());
    EXPECT_EQ(combo.itemText(3), QStringLiteral("Nascmiento"));
}

TEST(MotivosSIRC, TheKeyIsFoundOnlyByTheWholeCodeOfItsOwnTable)
{
    const TMotivosSIRC& m = TMotivosSIRC::GetInstance();
    // semPadrao is the key expected when the look-up's flag is false, comPadrao when it is true.
    // They differ only for a code the table lacks: an empty string against OUTROS.
    struct TCaso {
        TLookup sigla;
        const char* codigo;
        const char* semPadrao;
        const char* comPadrao;
    } casos[] = {
        {&TMotivosSIRC::RetornaSiglaMotivoAnotaNasc, "06", "REESTABELECIMENTO", "REESTABELECIMENTO"},
        {&TMotivosSIRC::RetornaSiglaMotivoAnotaCasa, "04", "NASCIMENTO", "NASCIMENTO"},
        {&TMotivosSIRC::RetornaSiglaMotivoAverbaNasc, "04", "ALTERACAO_NOME_SEXO", "ALTERACAO_NOME_SEXO"},
        {&TMotivosSIRC::RetornaSiglaMotivoAverbaCasa, "04", "DIVORCIO", "DIVORCIO"},
        {&TMotivosSIRC::RetornaSiglaMotivoAverbaObito, "03", "DOACAO_CADAVER", "DOACAO_CADAVER"},
        {&TMotivosSIRC::RetornaSiglaMotivoAnotaObito, "02", "NASCIMENTO", "NASCIMENTO"},
        {&TMotivosSIRC::RetornaSiglaMotivoAnotaNasc, "6", "", "OUTROS"},
        {&TMotivosSIRC::RetornaSiglaMotivoAnotaNasc, " 06", "", "OUTROS"},
        {&TMotivosSIRC::RetornaSiglaMotivoAnotaNasc, "", "", "OUTROS"},
        {&TMotivosSIRC::RetornaSiglaMotivoAnotaNasc, "07", "OBITO", "OBITO"},
        {&TMotivosSIRC::RetornaSiglaMotivoAnotaCasa, "07", "", "OUTROS"},
        {&TMotivosSIRC::RetornaSiglaMotivoAverbaObito, "04", "", "OUTROS"},
    };
    // The rejected codes show that matching is exact: 6 and a 06 with a leading blank both miss
    // the row 06. The same code can also exist in one table only: 07 gives OBITO for birth
    // annotations and nothing for marriage ones.
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ((m.*c.sigla)(QString::fromLatin1(c.codigo), false), QString::fromLatin1(c.semPadrao));
        EXPECT_EQ((m.*c.sigla)(QString::fromLatin1(c.codigo), true), QString::fromLatin1(c.comPadrao));
    }
    // Code 99 is a real row in each table, so it gives OUTROS with or without the flag. With the
    // flag set, a caller therefore can't tell an unknown code from 99.
    for (const TTabela& t : Tabelas()) {
        SCOPED_TRACE(t.nome);
        EXPECT_EQ((m.*t.sigla)(QStringLiteral("99"), false), QStringLiteral("OUTROS"));
        EXPECT_EQ((m.*t.sigla)(QStringLiteral("99"), true), QStringLiteral("OUTROS"));
    }
}
