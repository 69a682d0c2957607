/*
 * Works straight on the controls handed in and keeps no state, so the same rules serve whichever
 * screen owns such controls. GemeoMudou and TipoGravidezMudou write into each other's combo but
 * agree on the pair "N" and "1", so running one after the other changes nothing more.
 */
#include "birth/nascimento/CamposNascimento.h"

#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/forms/PnlPesquisa.h"

#include <QCheckBox>
#include <QLineEdit>

namespace CamposNascimento {

QStringList EstadosCivis(bool p_Pai)
{
    auto g = [p_Pai](const char* m, const char* f) { return QString::fromUtf8(p_Pai ? m : f); };
    // Code 8 is not offered, so position and code part at the end: index 7 holds code 7, index 8
    // holds code 9.
    return {QStringLiteral("0 | Nada Consta"),
            QStringLiteral("1 | ") + g("Solteiro", "Solteira"),
            QStringLiteral("2 | ") + g("Casado", "Casada"),
            QStringLiteral("3 | ") + g("Viúvo", "Viúva"),
            QStringLiteral("4 | ") + g("Separado Judicialmente", "Separada Judicialmente"),
            QStringLiteral("5 | ") + g("Desquitado", "Desquitada"),
            QStringLiteral("6 | ") + g("Divorciado", "Divorciada"),
            QStringLiteral("7 | União Estável"),
            QStringLiteral("9 | Ignorado")};
}

void GemeoMudou(TQZ_ComboSelecao& p_Gemeo, TQZ_ComboSelecao& p_TipoGravidez)
{
    // Any answer but "S", an empty one included, counts as no twin.
    const bool gemeo = p_Gemeo.GetSigla() == QLatin1String("S");
    p_TipoGravidez.SetTexto(gemeo ? QStringLiteral("2") : QStringLiteral("1"), 0);
    p_TipoGravidez.setEnabled(gemeo);
}

void TipoGravidezMudou(TQZ_ComboSelecao& p_Gemeo, TQZ_ComboSelecao& p_TipoGravidez)
{
    // Two or more children leave the twin answer as it stands.
    if (p_TipoGravidez.GetSigla() == QLatin1String("1"))
        p_Gemeo.SetTexto(QStringLiteral("N"), 0);
}

void IndigenaMudou(const QCheckBox& p_Indigena, QWidget& p_Painel, std::initializer_list<TPnlPesquisa*> p_Pesquisas,
                   std::initializer_list<QLineEdit*> p_Textos, TQZ_DateEdit& p_Data)
{
    const bool indigena = p_Indigena.isChecked();
    p_Painel.setEnabled(indigena);
    // Ticking only opens the panel; what it already holds stays.
    if (indigena)
        return;
    for (TPnlPesquisa* p : p_Pesquisas)
        p->MostraDados(QString());
    for (QLineEdit* t : p_Textos)
        t->clear();
    p_Data.DefineData(TDateTime());
}

}  // namespace CamposNascimento
