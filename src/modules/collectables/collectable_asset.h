#pragma once

#include "engine/scene/object_template.h"
#include "foundation/values/references.h"

namespace Project::Collectable {

/// A kind of pickup.
class CollectableAsset {
public:
    engine::ObjectTemplate _template;  ///< With a `CollectableComponent` at its root.

    virtual ~CollectableAsset() = default;

    const engine::ObjectTemplate& Template() const { return _template; }
    int Value() const { return SetCollectableValue(); }
    /// The radius within which a pickup notices a collector.
    float CollectionRange() const { return SetCollectionRange(); }

protected:
    virtual int SetCollectableValue() const = 0;
    virtual float SetCollectionRange() const = 0;
};

class ExperienceCollectableAsset : public CollectableAsset {
public:
    RangeReference _experienceRange;

protected:
    int SetCollectableValue() const override { return engine::TruncateToInt(_experienceRange.Value()); }
    float SetCollectionRange() const override { return 0.0f; }
};

}  // namespace Project::Collectable
