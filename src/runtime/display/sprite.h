#pragma once

#include "runtime/display/display_object.h"

#include <string_view>

namespace pawkeep {

class MovieClip;

/// A display object that holds others. The last child is on top.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    const std::vector<Ref<DisplayObject>>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    /// Throws for an index that no child has.
    DisplayObject& getChildAt(int index) const { return *children_.at(index); }
    /// -1 for an object that is not its child.
    int getChildIndex(const DisplayObject& child) const;
    /// Whether the object is this one or lies anywhere inside it.
    bool contains(const DisplayObject& object) const;

    /// The first child of that name, or the one that a path such as "panel.page.c1" leads to.
    /// Null when there is none, or when it is no T.
    template <class T = MovieClip>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(findObject(path));
    }
    /// The same for a child that must be there: throws, naming it, when it is not.
    template <class T = MovieClip>
    T& child(std::string_view path) const {
        T* found = find<T>(path);
        if (found == nullptr) {
            failMissing(path);
        }
        return *found;
    }
    /// The children that are a T (a class or a marker interface), in order.
    template <class T>
    std::vector<T*> childrenOf() const {
        std::vector<T*> found;
        for (const Ref<DisplayObject>& each : children_) {
            if (T* match = dynamic_cast<T*>(each.get())) {
                found.push_back(match);
            }
        }
        return found;
    }

    /// Puts it on top, taking it from its former parent. Its own child is only raised. Its first
    /// frame scripts have run, if this is on the stage, when the call returns.
    template <class T>
    T& addChild(const Ref<T>& child) {
        addChildAt(child, numChildren());
        return *child;
    }
    void addChild(DisplayObject& child) { addChild(child.shared_from_this()); }
    /// The index is clamped.
    void addChildAt(Ref<DisplayObject> child, int index);
    void setChildIndex(DisplayObject& child, int index);

    /// The child lives on until the running handler returns, or for as long as the result is kept.
    /// Null, and nothing happens, for an object that is not its child.
    Ref<DisplayObject> removeChild(DisplayObject& child);
    void removeChildren();

    /// When false, it takes the pointer in place of everything inside it.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool enabled);
    /// Sets both: whether it or anything inside it takes the pointer at all.
    void setTakesPointer(bool takes);

    Rect boundsUnder(const Matrix& matrix) const override;
    bool covers(Point local) const override;
    DisplayObject* pointerTarget(Point local, Point stagePoint) override;
    Sprite* asSprite() override { return this; }
    const Sprite* asSprite() const override { return this; }
    virtual MovieClip* asClip() { return nullptr; }

    /// How an error message calls it.
    virtual std::string describe() const;

    /// The clips that the next display frame will move, it among them, and those inside it.
    int movingInside() const { return movingInside_; }
    /// Counts every clip that starts or stops moving anywhere, and every move of a branch that
    /// holds one: while it stands, the clips to move and their order are as they were.
    static std::uint64_t movingChanges() { return movingChanges_; }

protected:
    /// Makes it a child without telling anyone.
    void insert(Ref<DisplayObject> child, int index);
    /// Tells the newcomers that they are on the stage, and then runs their first scripts.
    void welcome(const std::vector<Ref<DisplayObject>>& newcomers) const;
    void discardChildren();
    virtual void runFirstScript() {}
    /// For a clip inside it, itself included, that starts or stops moving.
    void addMoving(int clips);

private:
    static void announceAdded(DisplayObject& object);
    static void announceRemoved(DisplayObject& object);
    static void runFirstScripts(DisplayObject& object);

    DisplayObject* findObject(std::string_view path) const;
    [[noreturn]] void failMissing(std::string_view path) const;

    static inline std::uint64_t movingChanges_ = 0;

    std::vector<Ref<DisplayObject>> children_;
    int movingInside_ = 0;
    bool mouseChildren_ = true;
};

} // namespace pawkeep
