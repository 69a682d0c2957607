/*
 * Applies the field rules of the death forms to widgets the caller passes in, and keeps no state
 * of its own. Most of the work is the age calculation, which picks a unit from the distance
 * between two dates and counts in it with the helpers above it. The list functions serve the local
 * lists: one vets the name before AbreEditorLista opens an editor, the other copies a chosen
 * establishment's address.
 */
#include "death/registro/CtrlTelaObito.h"

#include "core/base/Datas.h"
#include "core/base/Numeros.h"
#include "core/base/Texto.h"
#include "core/system/Mensagem.h"
#include "acts/memoria/PainelMemoria.h"
#include "registers/listas/ListasLocaisTela.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/forms/PnlPesquisa.h"

#include <QGroupBox>
#include <QLineEdit>

namespace {

// The unit box's items, in its own order: the fallback item of each code.
int PosicaoUnidade(const QString& p_Unidade)
{
    // "A" is 0, "D" 1, "H" 2, "M" 3 and "I" 4. The letters must keep the order of the unit combo's
    // items.
    return int(QStringLiteral("ADHMI").indexOf(p_Unidade));
}

// hh:mm in whole minutes; 0 for the empty edit.
int Minutos(const QString& p_Hora)
{
    // Rounded, since a time such as 10:20 has no exact decimal and truncating could lose a minute.
    return int(qRound(HoraParaDecimal(p_Hora) * 60.0));
}

// Steps of p_Meses calendar months from the birth date, each from the one
// before, that land on or before the date of death.
int PassosAte(QDate p_Nascimento, QDate p_Obito, int p_Meses)
{
    // p_Meses must be positive or the loop does not end. addMonths cuts to the month's last day
    // and the next step starts there: 31 January, 28 February, 28 March, so 28 March already
    // counts two months.
    int passos = 0;
    for (QDate d = p_Nascimento.addMonths(p_Meses); d.isValid() && d <= p_Obito; d = d.addMonths(p_Meses))
        ++passos;
    return passos;
}

}  // namespace

void HabilitaCamposBeneficio(const QString& p_TipoBeneficio, QWidget* p_NB1, QWidget* p_NB2, QWidget* p_NB3)
{
    // A null widget is skipped, so a form may pass fewer than three.
    const bool habilita = p_TipoBeneficio != QLatin1String("N");
    for (QWidget* w : {p_NB1, p_NB2, p_NB3})
        if (w)
            w->setEnabled(habilita);
}

void HabilitaCamposCertidaoIdentificacao(const QString& p_TipoCertidao, QLineEdit* p_Livro, QLineEdit* p_Folha,
                                         QLineEdit* p_Termo, TPnlPesquisa* p_Cartorio, TQZ_DateEdit* p_EditCasamento,
                                         QGroupBox* p_Grupo, const QString& p_TextoLivro,
                                         const QString& p_TextoFolha, const QString& p_TextoTermo,
                                         int p_CodCartorio, TDateTime p_DataCasamento)
{
    if (p_TipoCertidao == QLatin1String("I")) {
        p_Livro->clear();
        p_Folha->clear();
        p_Termo->clear();
        p_EditCasamento->DefineData(TDateTime());
        p_Cartorio->MostraDados(QString());
        p_Grupo->setEnabled(false);
        return;
    }
    p_Grupo->setEnabled(true);
    p_Livro->setText(p_TextoLivro);
    p_Folha->setText(p_TextoFolha);
    p_Termo->setText(p_TextoTermo);
    if (p_TipoCertidao == QLatin1String("C")) {
        p_EditCasamento->setEnabled(true);
        // Without a given date the edit keeps what it shows.
        if (p_DataCasamento > TDateTime())
            p_EditCasamento->DefineData(p_DataCasamento);
    } else {
        p_EditCasamento->DefineData(TDateTime());
        p_EditCasamento->setEnabled(false);
    }
    p_Cartorio->MostraDados(p_CodCartorio > 0 ? QString::number(p_CodCartorio) : QString());
}

void CalculaIdadeFalecido(const QString& p_HoraNascimento, const QString& p_HoraObito, QLineEdit* p_Idade,
                          TDateTime p_DataNascimento, TDateTime p_DataObito, TQZ_ComboSelecao* p_UnidadeVida)
{
    if (p_DataNascimento.Vazia() || p_DataObito.Vazia())
        return;
    const QDate n = p_DataNascimento.Data(), o = p_DataObito.Data();
    int restantes = 0;
    try {
        // Minutes lived if the death fell on the day after the birth: born 23:30, dead 00:15 gives
        // 1440 - 1410 + 15 = 45. It is worked out before the cases are split, so an invalid time
        // also stops an age in years.
        restantes = 24 * 60 - Minutos(p_HoraNascimento) + Minutos(p_HoraObito);
    } catch (const std::exception&) {
        // A time that is not one leaves the age as it is: the edit refuses it on its own.
        return;
    }
    QString idade, unidade;
    if (o == n) {
        idade = DiferencaHoras(p_HoraNascimento, p_HoraObito);
        // A text comparison, which holds for zero-padded hh:mm: "00:45" sorts before "01:00".
        unidade = idade < QLatin1String("01:00") ? QStringLiteral("I") : QStringLiteral("H");
    } else if (o == n.addDays(1) && restantes < 24 * 60) {
        // 45 minutes become "00:45" with unit "I". At 24 hours or more the next case takes over:
        // 10:00 to 10:00 the next day is 1 with unit "D".
        idade = FormataNumeroComZeros(2, 0, restantes / 60) + QLatin1Char(':') +
                FormataNumeroComZeros(2, 0, restantes % 60);
        unidade = restantes < 60 ? QStringLiteral("I") : QStringLiteral("H");
    } else if (o < n.addMonths(1)) {
        idade = QString::number(n.daysTo(o));
        unidade = QStringLiteral("D");
    } else if (o < n.addMonths(12)) {
        idade = QString::number(PassosAte(n, o, 1));
        unidade = QStringLiteral("M");
    } else {
        // Born on 29 February, the first step lands on 28 February and later ones stay on that
        // day.
        idade = QString::number(PassosAte(n, o, 12));
        unidade = QStringLiteral("A");
    }
    p_Idade->setText(idade);
    p_UnidadeVida->SetTexto(unidade, PosicaoUnidade(unidade));
}

QString NomeParaEditorLista(const QLineEdit& p_Nome, const QString& p_Vazio, const QString& p_Ausente)
{
    const QString nome = Apara(p_Nome.text());
    if (nome.isEmpty()) {
        ExibeMensagem(0, p_Vazio, MSG_INFORMACAO);
        return QString();
    }
    if (ListasLocaisTela::PosicaoNome(p_Nome, nome) < 0) {
        ExibeMensagem(0, p_Ausente, MSG_INFORMACAO);
        return QString();
    }
    return nome;
}

void EnderecoDoEstabelecimento(const TListasLocais& p_Listas, const QLineEdit& p_Estabelecimento,
                               QLineEdit& p_Endereco, QLineEdit& p_NumeroPredio, QLineEdit& p_Complemento,
                               QLineEdit& p_Bairro, TPnlPesquisa& p_Cidade)
{
    // A typed address wins: nothing is copied, the city included.
    if (!Apara(p_Endereco.text()).isEmpty())
        return;
    // Must come before the city's name is shown, which goes by the code then in the panel.
    ListasLocaisTela::RetornaEnderecoObito(p_Listas,
                                           ListasLocaisTela::PosicaoNome(p_Estabelecimento, p_Estabelecimento.text()),
                                           p_Endereco, p_NumeroPredio, p_Complemento, p_Bairro, p_Cidade);
    // The city's name from the cache, else through the panel's own look-up.
    MostraPainelMemoria(tmtCidade, p_Cidade, CodigoPainel(p_Cidade));
}
