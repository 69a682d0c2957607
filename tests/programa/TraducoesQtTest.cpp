// Qt's own dialogs speak Portuguese once the program loads the translations.
#include "programa/TraducoesQt.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

TEST(TraducoesQtTest, TheSaveDialogAndItsButtonsAreInPortuguese)
{
    const QStringList carregadas = CarregaTraducoesQt();
    ASSERT_TRUE(carregadas.contains(QStringLiteral("qtbase"))) << "qt6-translations-l10n não instalado";
    const struct {
        const char* contexto;
        const char* texto;
        const char* esperado;
    } casos[] = {
        {"QFileDialog", "Save As", "Salvar como"},
        {"QFileDialog", "&Save", "&Salvar"},
        {"QFileDialog", "File &name:", "&Nome do arquivo:"},
        {"QPlatformTheme", "Cancel", "Cancelar"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(QCoreApplication::translate(c.contexto, c.texto), QString::fromUtf8(c.esperado));
    }
    // The other tests of this program keep Qt's own texts.
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

}  // namespace
