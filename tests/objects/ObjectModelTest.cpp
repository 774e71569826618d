#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/objects/KYTBaseUnknown_var.h"
#include "platform/objects/KYTFillDictionary.h"
#include "platform/objects/KYTNotification.h"
#include "platform/objects/Ref.h"
#include "platform/system/Checks.h"
#include "tests/support/CapturedOutput.h"

namespace wexlorn::test {
namespace {

class Shape : public KYTBaseUnknown {
  WEXLORN_DECLARE_CLASS;

  ~Shape() override {
    if (onDestruction) onDestruction();
  }

  std::function<void()> onDestruction;
};
WEXLORN_DEFINE_CLASS(Shape, KYTBaseUnknown)

class Circle : public Shape {
  WEXLORN_DECLARE_CLASS;
};
WEXLORN_DEFINE_CLASS(Circle, Shape)

constexpr IID kCounterId{0x1D0C5A11, 0x77, 0x42, {1, 2, 3, 4, 5, 6, 7, 8}};

class ICounter : public KYTBaseUnknown {
  WEXLORN_DECLARE_CLASS;

  virtual int Next() = 0;
};
WEXLORN_DEFINE_INTERFACE(ICounter, KYTBaseUnknown, kCounterId, "Tests")
using ICounter_var = InterfaceVar<ICounter>;

class ShapeCounter : public ICounter {
  WEXLORN_DECLARE_CLASS;

  ShapeCounter() { ++alive; }
  ~ShapeCounter() override { --alive; }
  int Next() override { return ++_count; }

  static inline int alive = 0;

 private:
  int _count = 0;
};
WEXLORN_DEFINE_EXTENSION(ShapeCounter, KYTBaseUnknown, Shape, "Tests")

class PlainNotification : public KYTNotification {
  WEXLORN_DECLARE_CLASS;
};
WEXLORN_DEFINE_NOTIFICATION(PlainNotification)

class ValueNotification : public KYTNotification {
  WEXLORN_DECLARE_CLASS;

  explicit ValueNotification(int /*value*/) {}
};
WEXLORN_DEFINE_NOTIFICATION(ValueNotification)

TEST(MetaClassTest, ObjectsKnowTheirClassAndItsBases) {
  Circle circle;
  Shape shape;
  KYTBaseUnknown& object = circle;

  EXPECT_STREQ(object.IsA(), "Circle");
  EXPECT_STREQ(object.GetMetaObject()->GetFramework(), "Dialog");
  for (const char* name : {"Circle", "Shape", "KYTBaseUnknown"}) EXPECT_TRUE(object.IsAKindOf(name)) << name;
  for (const char* name : {"Circ", "KYTNotification", ""}) EXPECT_FALSE(object.IsAKindOf(name)) << name;
  EXPECT_FALSE(object.IsAKindOf(nullptr));

  EXPECT_EQ(KYTSysDynamicCast(Shape::MetaObject(), &circle, "Shape"), &circle);
  EXPECT_EQ(KYTSysDynamicCast(Circle::MetaObject(), &shape, "Circle"), nullptr);
  EXPECT_EQ(KYTMetaClass::Find(Circle::ClassId()), Circle::MetaObject());
  EXPECT_EQ(KYTMetaClass::Find(Shape::ClassId()), Shape::MetaObject());
}

TEST(ReferenceTest, LastReleaseDeletesOnceEvenWhenTheDestructorTakesReferences) {
  int destructions = 0;
  auto* shape = new Shape;
  const WeakRef<Shape> weak(shape);
  shape->onDestruction = [&] {
    ++destructions;
    const KYTBaseUnknown_var passing(shape);
    EXPECT_FALSE(weak);
    EXPECT_FALSE(WeakRef<Shape>(shape));
  };

  KYTBaseUnknown_var holder(shape);
  EXPECT_EQ(shape->Release(), 1U);
  EXPECT_EQ(destructions, 0);
  holder = nullptr;
  EXPECT_EQ(destructions, 1);
}

TEST(ReferenceTest, WeakReferenceTurnsNullHoweverItsObjectEnds) {
  auto* deleted = new Shape;
  KYTSysWeakRef* weak = deleted->GetComponentWeakRef();
  EXPECT_EQ(weak->GetComponent(), deleted);
  EXPECT_EQ(deleted->Release(), 1U);
  delete deleted;
  EXPECT_EQ(weak->GetComponent(), nullptr);
  weak->Release();

  WeakRef<Shape> toScoped;
  {
    Shape scoped;
    toScoped = &scoped;
    MakeRef<Shape>(scoped).Reset();
    EXPECT_EQ(toScoped.Get(), &scoped);
  }
  EXPECT_FALSE(toScoped);

  Shape releasedOnStack;
  toScoped = &releasedOnStack;
  EXPECT_EQ(releasedOnStack.Release(), 0U);
  EXPECT_FALSE(toScoped);
}

TEST(InterfaceTest, DataExtensionIsMadeOncePerObjectAndSharesItsLife) {
  KYTFillDictionary::Register(ShapeCounter::MetaObject(), ICounter::MetaObject(), [](KYTBaseUnknown* component) {
    return ToCreateBOA(component, nullptr, ShapeCounter::MetaObject(), kCounterId,
                       []() -> KYTBaseUnknown* { return new ShapeCounter; });
  });
  auto circle = MakeRef<Circle>();
  const WeakRef<Circle> weak(circle.Get());

  ICounter_var counter(circle.Get());
  EXPECT_EQ(counter->Next(), 1);
  EXPECT_EQ(ICounter_var(circle.Get())->Next(), 2);
  EXPECT_EQ(ICounter_var(MakeRef<Shape>().Get())->Next(), 1);
  EXPECT_FALSE(ICounter_var(MakeRef<KYTNotification>().Get()));
  EXPECT_EQ(counter->GetImpl(), circle.Get());
  EXPECT_TRUE(counter.equal_to(circle.Get()));

  circle.Reset();
  EXPECT_TRUE(weak);
  counter = {};
  EXPECT_FALSE(weak);
  EXPECT_EQ(ShapeCounter::alive, 0);
}

TEST(InterfaceTest, HostAttachesAnAdapterToOneObject) {
  Shape shape;
  void* found = &shape;
  EXPECT_EQ(shape.QueryInterface(kCounterId, &found), E_NOINTERFACE);
  EXPECT_EQ(found, nullptr);

  auto* adapter = new ShapeCounter;
  shape.AttachExtension(*ICounter::MetaObject(), adapter);
  ASSERT_EQ(shape.QueryInterface(kCounterId, &found), S_OK);
  EXPECT_EQ(static_cast<ICounter*>(found)->GetImpl(1), adapter);
  EXPECT_EQ(adapter->QueryInterface("Shape"), &shape);
  EXPECT_EQ(adapter->Release(), 2U);
}

TEST(NotificationTest, ClassNameGivesTheSharedInstanceElseANewOne) {
  EXPECT_STREQ(KYTNotification::FromClassName("PlainNotification")->IsA(), "PlainNotification");
  {
    PlainNotification plain;
    ValueNotification value(1);
    plain.Share();
    value.Share();
    EXPECT_EQ(KYTNotification::FromClassName("PlainNotification").Get(), &plain);
    EXPECT_EQ(KYTNotification::FromClassName("ValueNotification").Get(), &value);
  }
  EXPECT_TRUE(KYTNotification::FromClassName("PlainNotification"));
  EXPECT_FALSE(KYTNotification::FromClassName("ValueNotification"));
  EXPECT_FALSE(KYTNotification::FromClassName("Unknown"));
}

TEST(ChecksTest, ReportsGoToObserversOrElseToStandardError) {
  CapturedOutput errors(stderr);
  std::vector<CheckReport> reports;
  {
    const CheckObserver observer([&](const CheckReport& report) { reports.push_back(report); });
    Check_Pointer_Failed__("object", "Colour", 12, nullptr);
    EXPECT_THROW(KYTBaseUnknown_var()->IsA(), std::logic_error);
  }
  CheckFailure__("Unheard", "Frame", 7, nullptr);

  ASSERT_EQ(reports.size(), 2U);
  EXPECT_THAT(reports[0], testing::FieldsAre(CheckReport::Kind::NullPointer, "object", "Colour", 12, ""));
  EXPECT_EQ(errors.Take(), "Frame(7): check failed: Unheard\n");
}

}  // namespace
}  // namespace wexlorn::test
