/*
 * Keeps chosen widget properties in an ini file between runs. Each entry in the list has the form
 * component.property; Localiza() turns it into an object and a Qt property, which Salva() reads
 * into the file and Restaura() writes back. Entries that cannot be resolved are logged and
 * skipped, so one bad name does not stop the others.
 */
#include "registers/versao/FormStorage.h"

#include "core/system/ArquivoIni.h"
#include "core/system/Log.h"
#include "core/system/PastaPrograma.h"

#include <QDir>
#include <QMetaProperty>
#include <QWidget>

namespace {


// The property of the object whose name matches without case.
bool AchaPropriedade(QObject* p_Objeto, const QString& p_Nome, QMetaProperty& p_Meta)
{
    const QMetaObject* mo = p_Objeto->metaObject();
    // Starting at 0 takes in the properties inherited from the base classes.
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        if (QString::fromLatin1(p.name()).compare(p_Nome, Qt::CaseInsensitive) == 0) {
            p_Meta = p;
            return true;
        }
    }
    return false;
}

void Ignora(const QString& p_Item, const QString& p_Arquivo)
{
    GravaLog(QStringLiteral("FormStorage %1: propriedade \"%2\" não encontrada").arg(p_Arquivo, p_Item),
             QStringLiteral("S"));
}

}  // namespace

TFormStorage::TFormStorage(QWidget* p_Dono, const QString& p_Arquivo, const QStringList& p_Propriedades)
    : QObject(p_Dono)
    , m_Dono(p_Dono)
    , m_Arquivo(p_Arquivo)
    , m_Propriedades(p_Propriedades)
{
    setObjectName(QStringLiteral("FormStorage"));
}

QObject* TFormStorage::Componente(const QString& p_Nome) const
{
    if (!m_Dono || p_Nome.isEmpty())
        return nullptr;
    // The owner is tried before its children, as findChildren() does not include the object it is
    // called on.
    if (m_Dono->objectName().compare(p_Nome, Qt::CaseInsensitive) == 0)
        return m_Dono;
    for (QObject* o : m_Dono->findChildren<QObject*>()) {
        if (o->objectName().compare(p_Nome, Qt::CaseInsensitive) == 0)
            return o;
    }
    return nullptr;
}

QObject* TFormStorage::Localiza(const QString& p_Item, QMetaProperty& p_Meta) const
{
    const int ponto = p_Item.indexOf(QLatin1Char('.'));
    // An entry with no dot, or with nothing before it, names no component. "Edit1.text" is cut at
    // 5 into "Edit1" and "text".
    QObject* comp = ponto > 0 ? Componente(p_Item.left(ponto)) : nullptr;
    if (comp && AchaPropriedade(comp, p_Item.mid(ponto + 1), p_Meta))
        return comp;
    Ignora(p_Item, m_Arquivo);
    return nullptr;
}

bool TFormStorage::Salva()
{
    TArquivoIni ini(m_Arquivo);
    bool ok = true;
    for (const QString& item : m_Propriedades) {
        QMetaProperty meta;
        QObject* comp = Localiza(item, meta);
        if (!comp)
            continue;
        const QVariant valor = meta.read(comp);
        // The section and key use the names as the object spells them, not as the list does, so
        // Restaura() finds them whatever the case in the list. A failed write is remembered and
        // the rest are still saved.
        if (!ini.GravaTexto(comp->objectName(), QString::fromLatin1(meta.name()), valor.toString()))
            ok = false;
    }
    return ok;
}

void TFormStorage::Restaura()
{
    const TArquivoIni ini(m_Arquivo);
    for (const QString& item : m_Propriedades) {
        QMetaProperty meta;
        QObject* comp = Localiza(item, meta);
        if (!comp)
            continue;
        const QString chave = QString::fromLatin1(meta.name());
        // A property not saved yet keeps its current value.
        if (!ini.ExisteChave(comp->objectName(), chave))
            continue;
        QVariant valor(ini.LeTexto(comp->objectName(), chave));
        // The file holds text, so it is converted to the property's own type first; "320" becomes
        // the number 320 for an int.
        if (!valor.convert(meta.metaType()) || !meta.write(comp, valor))
            Ignora(item, m_Arquivo);
    }
}

TFormStorage* CriaFormStorage(QWidget* p_Dono, const QString& p_Nome, const QStringList& p_Propriedades)
{
    const QString pasta = PastaPrograma() + QStringLiteral("TEMP");
    QDir().mkpath(pasta);
    // The storage is a child of p_Dono and is deleted along with it.
    return new TFormStorage(p_Dono, pasta + QLatin1Char('/') + p_Nome + QStringLiteral(".ini"), p_Propriedades);
}
