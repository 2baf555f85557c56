/*
 * Turns a category answer into cache-file lines and, without touching disk, predicts what reading
 * those files back would yield. Both functions skip unnamed categories the same way, so the
 * written lines and the predicted entries match one for one.
 */
#include "refdata/CategoryFileLines.h"

#include "core/RunAside.h"
#include "refdata/CacheFile.h"

#include <vector>

namespace bq {

bool WriteCategoryFileLines(const QList<categoryresult>& answer, CacheFileWriter& categories,
                            CacheFileWriter& categoryProperties)
{
    // The pairs go on another thread while this one writes the categories; the lambda holds
    // references, so both must stay alive until the get below.
    std::future<void> pairsWritten = RunAside([&categoryProperties, &answer] {
        for (const categoryresult& category : answer) {
            if (category.category_description.isEmpty())
                continue;
            for (const csp_ids& property : category.csp_ids)
                categoryProperties.writeNumbers({category.category_id, property.csp_id});
        }
    });
    bool anyCategory = false;
    for (const categoryresult& category : answer) {
        if (category.category_description.isEmpty())
            continue;
        anyCategory = true;
        categories.writeNumbersAndText({category.category_id, category.category_parent_id},
                                       category.category_description);
    }
    // Waits for the pair writer before returning, so the captured references never outlive this
    // call.
    pairsWritten.get();
    return anyCategory;
}

std::optional<CategoryFileLines> ReadBackCategoryFileLines(const QList<categoryresult>& answer)
{
    std::vector<QStringView> names;
    names.reserve(static_cast<size_t>(answer.size()));
    for (const categoryresult& category : answer) {
        if (!category.category_description.isEmpty())
            names.push_back(category.category_description);
    }
    // When any name could come back changed, only an actual read can tell, so nothing is
    // predicted.
    if (!TextsReadBackAsWritten(names))
        return std::nullopt;
    CategoryFileLines lines;
    lines.categories.reserve(static_cast<qsizetype>(names.size()));
    for (const categoryresult& category : answer) {
        const QString& name = category.category_description;
        if (name.isEmpty())
            continue;
        CategoryEntry entry;
        entry.id = category.category_id;
        entry.parentId = category.category_parent_id;
        // The name is the line's third field, trimmed as the loader trims it.
        const qsizetype separator = name.indexOf(u';');
        // For example, "Books; old" gives separator 5 and the name "Books".
        entry.name = separator < 0 ? name.trimmed() : QStringView(name).first(separator).trimmed().toString();
        lines.categories.append(std::move(entry));
        for (const csp_ids& property : category.csp_ids)
            lines.pairs.emplace_back(category.category_id, property.csp_id);
    }
    return lines;
}

} // namespace bq
