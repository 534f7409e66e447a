/*
 * Checks the dependency injection container: binding, resolving, lifetimes, hooks, factories, lazy
 * references, child scopes and error messages. The small classes below name their constructor
 * parameters in Inject, which the container reads to build them, and some list in Interfaces what
 * they can be bound as. A test binds types first, then resolves them or initialises the container,
 * and at last disposes it. Several classes write to a shared Journal, so that one list shows the
 * exact order in which objects are made, called and destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/inject/Container.h"
#include "engine/inject/Factory.h"
#include "engine/inject/Installer.h"
#include "engine/inject/Lazy.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// A named namespace, so that the types read plainly in error messages.
namespace inject_test {

/// What the services below did, in order.
struct Journal {
    // Tests bind the journal as an outside instance, so it outlives the container and can still
    // record or show the destruction of services.
    std::vector<std::string> Lines;
};

struct IClock {
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};
struct Clock final : IClock {
    using Interfaces = Implements<IClock>;
    int Now() const override { return 7; }
};
// Names no Interfaces, so it is bound through an explicitly named interface. Its 1 against Clock's
// 7 shows which clock was injected.
struct SlowClock final : IClock {
    int Now() const override { return 1; }
};

struct IHooked {
    virtual ~IHooked() = default;
};

/// Writes every hook and its destruction to the journal as "<Name>:<hook>".
template <char Name>
struct Hooked final : IHooked, IInitializable, ITickable, ILateTickable, IFixedTickable, IDisposable {
    using Interfaces = Implements<IHooked>;
    using Inject = Deps<Journal&>;
    explicit Hooked(Journal& journal) : Log(journal) { Note("made"); }
    ~Hooked() override { Note("destroyed"); }
    void Initialize() override { Note("init"); }
    void Tick() override { Note("tick"); }
    void LateTick() override { Note("late"); }
    void FixedTick() override { Note("fixed"); }
    void Dispose() override { Note("dispose"); }
    // The template letter makes each instantiation a separate type, so one test can bind several
    // and tell them apart in the journal.
    void Note(const char* what) { Log.Lines.push_back(std::string(1, Name) + ":" + what); }
    Journal& Log;
};

/// Bound first, it depends on one bound after it, which is therefore made first.
struct Early final : IInitializable, IDisposable {
    using Inject = Deps<Journal&, Hooked<'L'>&>;
    // The second parameter is unused; it is there to force the other service to be made first.
    Early(Journal& journal, Hooked<'L'>&) : Log(journal) { Log.Lines.push_back("E:made"); }
    ~Early() override { Log.Lines.push_back("E:destroyed"); }
    void Initialize() override { Log.Lines.push_back("E:init"); }
    void Dispose() override { Log.Lines.push_back("E:dispose"); }
    Journal& Log;
};

struct Camera {
    int Id = 0;
};

// Mixes two kinds of parameter: the clock can come from a binding, while the number, the text and
// the camera are supplied as arguments.
struct Gauge {
    using Inject = Deps<IClock&, float, const std::string&, Camera&>;
    Gauge(IClock& clock, float scale, const std::string& label, Camera& camera)
        : Time(clock), Scale(scale), Label(label), View(camera) {}
    IClock& Time;
    float Scale;
    // A reference, so the text supplied through WithArguments must stay stored for as long as the
    // gauge lives.
    const std::string& Label;
    Camera& View;
};

struct Part {
    // Counts over the whole test process, so tests compare it with an earlier reading and not with
    // a fixed number.
    static inline int Made = 0;
    Part() { ++Made; }
    virtual ~Part() = default;
};

struct Lane {
    int Index = 0;
};

// Takes its number and lane from the factory's caller; the clock and the part come from the
// container.
struct Car final : IDisposable {
    using Inject = Deps<IClock&, int, Lane&, std::unique_ptr<Part>>;
    Car(IClock& clock, int number, Lane& lane, std::unique_ptr<Part> part)
        : Time(clock), Number(number), Road(lane), Spare(std::move(part)) {}
    // Only sets a flag, so a test can prove that the container did not call it.
    void Dispose() override { Disposed = true; }
    IClock& Time;
    int Number;
    Lane& Road;
    std::unique_ptr<Part> Spare;
    bool Disposed = false;
};

// The arguments after a factory's first type are those that the caller passes to Create, in that
// order; the rest are injected.
struct Garage {
    using Inject = Deps<Factory<Car, int, Lane&>, Factory<Part>>;
    Garage(Factory<Car, int, Lane&> cars, Factory<Part> parts) : Cars(cars), Parts(parts) {}
    Factory<Car, int, Lane&> Cars;
    Factory<Part> Parts;
};

template <typename T>
struct Pool {
    using Inject = Deps<IClock&>;
    explicit Pool(IClock& clock) : Time(clock) {}
    IClock& Time;
};

// Counts its constructions, to show when a Lazy reference really makes it.
struct Expensive {
    static inline int Made = 0;
    Expensive() { ++Made; }
};
struct Patient {
    using Inject = Deps<Lazy<Expensive>>;
    explicit Patient(Lazy<Expensive> later) : Later(later) {}
    Lazy<Expensive> Later;
};

struct IMissing {
    virtual ~IMissing() = default;
};
// Depends on an interface that most tests leave unbound, so that resolving it fails one level
// below Top.
struct Needy {
    using Inject = Deps<IMissing&>;
    explicit Needy(IMissing&) {}
};
struct Top {
    using Inject = Deps<Needy&>;
    explicit Top(Needy&) {}
};

struct ICycleB {
    virtual ~ICycleB() = default;
};
// Needs ICycleB, whose implementation needs CycleA again, so neither can be finished first.
struct CycleA {
    using Inject = Deps<ICycleB&>;
    explicit CycleA(ICycleB&) {}
};
struct CycleB final : ICycleB {
    using Inject = Deps<CycleA&>;
    explicit CycleB(CycleA&) {}
};
struct LazyCycleB;
// The Lazy member breaks the cycle: this object can be completed before its partner exists.
struct LazyCycleA {
    using Inject = Deps<Lazy<LazyCycleB>>;
    explicit LazyCycleA(Lazy<LazyCycleB> b) : B(b) {}
    Lazy<LazyCycleB> B;
};
struct LazyCycleB {
    using Inject = Deps<LazyCycleA&>;
    explicit LazyCycleB(LazyCycleA& a) : A(a) {}
    LazyCycleA& A;
};

// Deleting a Leaky through a pointer to this base would be undefined behaviour, so the container
// has to refuse that binding as a transient.
struct NoVirtualDestructor {};
struct Leaky : NoVirtualDestructor {};

/// Disposes its own container in the middle of a tick and still uses itself afterwards.
struct SelfDisposer final : ITickable {
    using Inject = Deps<Container&, Journal&>;
    SelfDisposer(Container& container, Journal& journal) : Owner(container), Log(journal) {}
    void Tick() override {
        // Runs inside the container's own tick. The next line still reads the member Log, so this
        // object must not be destroyed yet.
        Owner.Dispose();
        Log.Lines.push_back("still here");
    }
    Container& Owner;
    Journal& Log;
};

}  // namespace inject_test

using namespace inject_test;

TEST(InjectContainer, SingleInstancesAreSharedAndTransientsAreNew) {
    Container container;
    container.Bind<Clock>().ToSelf();
    container.Bind<Part>().ToSelf().AsTransient();

    EXPECT_EQ(&container.Resolve<Clock>(), &container.Resolve<Clock>());
    // Taken before the two Create calls, so the difference counts only those.
    const int before = Part::Made;
    std::unique_ptr<Part> first = container.Create<Part>();
    std::unique_ptr<Part> second = container.Create<Part>();
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(Part::Made, before + 2);
}

TEST(InjectContainer, EachBindingFormResolvesItsOwnTypes) {
    struct Case {
        const char* Form;
        std::function<void(Container&)> Bind;
        bool AsInterface;
        bool AsSelf;
    };
    // The two flags say whether the form makes the type available as IClock, as Clock, or as both.
    const std::vector<Case> cases = {
        {"named interface", [](Container& c) { c.Bind<IClock>().To<Clock>(); }, true, false},
        {"itself", [](Container& c) { c.Bind<Clock>().ToSelf(); }, false, true},
        {"named interface and itself", [](Container& c) { c.Bind<IClock, Clock>().To<Clock>(); }, true, true},
        {"interfaces", [](Container& c) { c.BindInterfacesTo<Clock>(); }, true, false},
        {"interfaces and itself", [](Container& c) { c.BindInterfacesAndSelfTo<Clock>(); }, true, true},
    };
    for (const Case& form : cases) {
        SCOPED_TRACE(form.Form);
        Container container;
        form.Bind(container);
        EXPECT_EQ(container.HasBinding<IClock>(), form.AsInterface);
        EXPECT_EQ(container.HasBinding<Clock>(), form.AsSelf);
        if (form.AsInterface)
            EXPECT_EQ(container.Resolve<IClock>().Now(), 7);
        else
            EXPECT_THROW(container.Resolve<IClock>(), InjectionError);
        // Both names must lead to one shared object, not to an instance for each.
        if (form.AsInterface && form.AsSelf) EXPECT_EQ(&container.Resolve<IClock>(), &container.Resolve<Clock>());
    }
}

TEST(InjectContainer, OnlySingleInstancesBoundWithInterfacesReceiveHooks) {
    Journal journal;
    {
        Container container;
        container.Bind<Journal>().ToSelf().FromInstance(journal);
        container.Bind<IHooked>().To<Hooked<'N'>>();       // one named interface
        container.Bind<Hooked<'S'>>().ToSelf();            // itself
        container.BindInterfacesTo<Hooked<'I'>>();         // its interfaces
        container.BindInterfacesAndSelfTo<Hooked<'B'>>();  // both
        container.BindInterfacesAndSelfTo<Hooked<'T'>>().AsTransient();
        EXPECT_EQ(container.ResolveAll<IHooked>().size(), 3u);  // The named and the self-bound ones get no hooks.
        // Made last, so it is destroyed first when the container goes through its instances in
        // reverse order of creation.
        container.Resolve<Hooked<'S'>>();
        std::unique_ptr<Hooked<'T'>> transient = container.Create<Hooked<'T'>>();
        // Drops the lines about construction, leaving only hooks and destruction to compare.
        journal.Lines.clear();

        container.Initialize();
        container.Tick();
        container.LateTick();
        container.FixedTick();
        // First the hooks run in reverse binding order, B then I. Then the instances are destroyed
        // in reverse order of creation: S, B, I, N.
        container.Dispose();
        EXPECT_THAT(journal.Lines,
                    ElementsAre("I:init", "B:init", "I:tick", "B:tick", "I:late", "B:late", "I:fixed", "B:fixed",
                                "B:dispose", "I:dispose", "S:destroyed", "B:destroyed", "I:destroyed", "N:destroyed"));
        journal.Lines.clear();
    }
    EXPECT_THAT(journal.Lines, ElementsAre("T:destroyed"));  // The transient was the caller's.
}

// Two orders are at work. Initialize follows binding order (E, M, L) and Dispose reverses it,
// while destruction reverses the order of creation (L, E, M). All Dispose hooks finish before the
// first instance is destroyed.
TEST(InjectContainer, HooksFollowBindingOrderAndDisposalReversesIt) {
    Journal journal;
    Container container;
    container.Bind<Journal>().ToSelf().FromInstance(journal);
    container.BindInterfacesTo<Early>();
    container.BindInterfacesAndSelfTo<Hooked<'M'>>();
    container.BindInterfacesAndSelfTo<Hooked<'L'>>();

    container.Initialize();
    // A second Initialize does nothing, and neither does the second Dispose below, so no hook
    // appears twice.
    container.Initialize();
    container.Dispose();
    container.Dispose();
    // Early was bound first but needs L, so L is made first and destroyed last.
    EXPECT_THAT(journal.Lines, ElementsAre("L:made", "E:made", "M:made", "E:init", "M:init", "L:init", "L:dispose",
                                           "M:dispose", "E:dispose", "M:destroyed", "E:destroyed", "L:destroyed"));
    journal.Lines.clear();
    // After disposal a tick is silently ignored, but resolving throws.
    container.Tick();
    EXPECT_TRUE(journal.Lines.empty());
    EXPECT_THAT([&] { container.Resolve<Journal>(); }, testing::ThrowsMessage<InjectionError>(HasSubstr("disposed")));
}

TEST(InjectContainer, DisposingDuringATickKeepsTheInstancesUntilThePassEnds) {
    Journal journal;
    Container container;
    container.Bind<Journal>().ToSelf().FromInstance(journal);
    container.BindInterfacesTo<SelfDisposer>();
    container.BindInterfacesTo<Hooked<'X'>>();
    container.Initialize();
    journal.Lines.clear();

    // The first service disposes the container, so X gets its Dispose hook at once and no tick.
    // Destruction waits until the pass is over, which is why "still here" comes before
    // "X:destroyed".
    container.Tick();
    EXPECT_THAT(journal.Lines, ElementsAre("X:dispose", "still here", "X:destroyed"));
}

TEST(InjectContainer, ArgumentsAreMatchedToParametersByType) {
    Container container;
    container.Bind<IClock>().To<Clock>();
    Camera camera{4};
    // Given in another order than the constructor takes them. The camera is wrapped in std::ref so
    // that the gauge refers to this object and not to a copy.
    container.Bind<Gauge>().ToSelf().WithArguments(std::string("speed"), std::ref(camera), 2.5f);
    SlowClock slow;
    // The cast makes the argument's type IClock, as the parameter asks; std::ref on its own would
    // carry SlowClock.
    container.Bind<Pool<int>>().ToSelf().WithArguments(std::ref(static_cast<IClock&>(slow)));

    Gauge& gauge = container.Resolve<Gauge>();
    EXPECT_EQ(gauge.Time.Now(), 7);
    EXPECT_EQ(gauge.Scale, 2.5f);
    EXPECT_EQ(gauge.Label, "speed");
    EXPECT_EQ(&gauge.View, &camera);
    EXPECT_EQ(&container.Resolve<Pool<int>>().Time, &slow);  // A supplied argument wins over the binding.
}

// The clock has a binding, so float is the first parameter that cannot be filled. The error comes
// from Initialize, before anything asks for the gauge.
TEST(InjectContainer, AValueParameterLeftUnsuppliedFailsAtInitialise) {
    Container container;
    container.Bind<IClock>().To<Clock>();
    container.Bind<Gauge>().ToSelf();
    EXPECT_THAT(
        [&] { container.Initialize(); },
        testing::ThrowsMessage<InjectionError>(HasSubstr("inject_test::Gauge needs float supplied WithArguments")));
}

TEST(InjectContainer, InstancesAndMethodsProvideTheObject) {
    Journal journal;
    int made = 0;
    {
        // Declared before the container, so it is destroyed after it; the container only refers to
        // it.
        Hooked<'O'> outside(journal);
        Container container;
        container.BindInterfacesTo<Hooked<'O'>>().FromInstance(outside);
        container.Bind<IClock>().To<Clock>();
        // The method runs once for a single instance, however often the part is resolved.
        container.Bind<Part>().ToSelf().FromMethod([&made] {
            ++made;
            return std::make_unique<Part>();
        });
        // A method may take the container and resolve from it what the new object needs.
        container.Bind<Pool<char>>().ToSelf().AsTransient().FromMethod(
            [](Container& c) { return std::make_unique<Pool<char>>(c.Resolve<IClock>()); });
        int early = 0;
        container.Bind<Lane>().ToSelf().NonLazy().FromMethod([&early] {
            ++early;
            return std::make_unique<Lane>();
        });

        EXPECT_EQ(&container.Resolve<IHooked>(), &outside);
        EXPECT_EQ(&container.Resolve<Part>(), &container.Resolve<Part>());
        EXPECT_EQ(made, 1);
        EXPECT_EQ(&container.Create<Pool<char>>()->Time, &container.Resolve<IClock>());
        container.Initialize();
        EXPECT_EQ(early, 1);  // Made without being asked for.
        container.Dispose();
        EXPECT_THAT(journal.Lines, ElementsAre("O:made", "O:init", "O:dispose"));  // Hooked, but not destroyed.
    }
    EXPECT_EQ(journal.Lines.back(), "O:destroyed");
}

TEST(InjectContainer, FactoriesMakeNewInjectedObjectsThatTheCallerOwns) {
    Container container;
    container.Bind<IClock>().To<Clock>();
    container.Bind<Garage>().ToSelf();
    // The factories inside the garage keep working through the container that made it.
    Garage& garage = container.Resolve<Garage>();

    Lane lane{1};
    std::unique_ptr<Car> first = garage.Cars.Create(3, lane);
    std::unique_ptr<Car> second = garage.Cars.Create(4, lane);
    EXPECT_EQ(first->Number, 3);
    EXPECT_EQ(second->Number, 4);
    EXPECT_EQ(&first->Road, &lane);
    EXPECT_EQ(first->Time.Now(), 7);
    ASSERT_TRUE(first->Spare && second->Spare);
    // Part has no binding here, yet each car receives a new one of its own.
    EXPECT_NE(first->Spare.get(), second->Spare.get());
    // Both temporaries live until the comparison ends, so equal addresses could not come from
    // reused memory.
    EXPECT_NE(garage.Parts.Create().get(), garage.Parts.Create().get());

    container.Initialize();
    container.Dispose();
    // Only the flag is read here, because the clock behind Time was destroyed with the container's
    // instances.
    EXPECT_FALSE(first->Disposed);  // What a factory makes gets no hooks.
}

TEST(InjectContainer, AFactoryUsesTheTransientBindingOfItsType) {
    Container container;
    container.Bind<IClock>().To<Clock>();
    SlowClock slow;
    // The slow clock is supplied to the binding. If the factory built the pool without using that
    // binding, it would receive the bound Clock instead.
    container.Bind<Pool<int>>().ToSelf().AsTransient().WithArguments(std::ref(static_cast<IClock&>(slow)));
    Factory<Pool<int>> pools(container);
    EXPECT_EQ(&pools.Create()->Time, &slow);
}

TEST(InjectContainer, AGenericServiceHasOneInstancePerTypeArgument) {
    struct Red {};
    struct Blue {};
    Container application;
    application.Bind<IClock>().To<Clock>();
    application.BindGeneric<Pool>();
    // A child container: what it does not bind itself is looked up in the application's container.
    Container scene(application);
    scene.Bind<IClock>().To<SlowClock>();

    Pool<Red>& red = scene.Resolve<Pool<Red>>();
    EXPECT_EQ(&red, &application.Resolve<Pool<Red>>());
    // Pools of different type arguments are unrelated types, so their addresses are compared as
    // void pointers.
    EXPECT_NE(static_cast<void*>(&red), static_cast<void*>(&scene.Resolve<Pool<Blue>>()));
    EXPECT_EQ(red.Time.Now(), 7);  // Made by the application's container, from its own clock.
    // The generic binding answers for a type argument that was never resolved, and through the
    // child as well.
    EXPECT_TRUE(scene.HasBinding<Pool<int>>());
}

TEST(InjectContainer, LazyResolvesOnFirstUseAndBreaksACycle) {
    Container container;
    container.Bind<Expensive>().ToSelf();
    container.Bind<Patient>().ToSelf();
    container.Bind<LazyCycleA>().ToSelf();
    container.Bind<LazyCycleB>().ToSelf();

    const int before = Expensive::Made;
    Patient& patient = container.Resolve<Patient>();
    // Making the patient must not make what its Lazy member refers to; the first Get does that.
    EXPECT_EQ(Expensive::Made, before);
    EXPECT_EQ(&patient.Later.Get(), &container.Resolve<Expensive>());
    EXPECT_EQ(Expensive::Made, before + 1);

    LazyCycleA& a = container.Resolve<LazyCycleA>();
    // The arrow resolves the second object on first use. By then the first one is complete, so the
    // second receives that same instance.
    EXPECT_EQ(&a.B->A, &a);
}

// The message lists the chain from the type asked for down to the one missing, so the full text is
// compared.
TEST(InjectContainer, AMissingBindingNamesTheWholeChain) {
    Container container;
    container.Bind<Top>().ToSelf();
    container.Bind<Needy>().ToSelf();
    EXPECT_THAT([&] { container.Resolve<Top>(); },
                testing::ThrowsMessage<InjectionError>(testing::StrEq(
                    "No binding for inject_test::IMissing (while resolving inject_test::Top -> inject_test::Needy -> "
                    "inject_test::IMissing)")));
    // The failed request left nothing behind on the chain.
    EXPECT_THAT([&] { container.Resolve<IMissing>(); },
                testing::ThrowsMessage<InjectionError>(testing::StrEq("No binding for inject_test::IMissing")));
}

// The chain shows the interface that was asked for, ICycleB, and not its class, and ends with the
// type that it began with.
TEST(InjectContainer, ACycleNamesTheWholeChain) {
    Container container;
    container.Bind<CycleA>().ToSelf();
    container.Bind<ICycleB>().To<CycleB>();
    EXPECT_THAT([&] { container.Resolve<CycleA>(); },
                testing::ThrowsMessage<InjectionError>(testing::StrEq(
                    "Dependency cycle: inject_test::CycleA -> inject_test::ICycleB -> inject_test::CycleA")));
}

TEST(InjectContainer, ATypeBoundTwiceResolvesOnlyAsAList) {
    Container container;
    container.Bind<IClock>().To<Clock>();
    container.Bind<IClock>().To<SlowClock>();
    EXPECT_THAT([&] { container.Resolve<IClock>(); },
                testing::ThrowsMessage<InjectionError>(
                    HasSubstr("inject_test::IClock is bound 2 times (inject_test::Clock, inject_test::SlowClock)")));
    // The list keeps binding order, so Clock with 7 comes before SlowClock with 1.
    const std::vector<IClock*> all = container.ResolveAll<IClock>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->Now(), 7);
    EXPECT_EQ(all[1]->Now(), 1);
}

TEST(InjectContainer, MisuseIsRefused) {
    // Each mistake may be refused at any step of Do; only the exception type and a part of its
    // message are fixed.
    struct Case {
        const char* Mistake;
        std::function<void(Container&)> Do;
        const char* Message;
    };
    Clock clock;
    const std::vector<Case> cases = {
        {"bind after initialise",
         [](Container& c) {
             c.Initialize();
             c.Bind<Clock>().ToSelf();
         },
         "once the container has initialised"},
        {"resolve a transient by reference",
         [](Container& c) {
             c.Bind<Part>().ToSelf().AsTransient();
             c.Resolve<Part>();
         },
         "Part is bound as transient"},
        {"create a single instance",
         [](Container& c) {
             c.Bind<Clock>().ToSelf();
             c.Create<Clock>();
         },
         "Clock is bound as a single instance"},
        {"a transient instance", [&clock](Container& c) { c.Bind<Clock>().ToSelf().FromInstance(clock).AsTransient(); },
         "an instance binding cannot be transient"},
        {"a transient without a virtual destructor",
         [](Container& c) { c.Bind<NoVirtualDestructor>().To<Leaky>().AsTransient(); }, "has no virtual destructor"},
        {"factory arguments for a bound class",
         [](Container& c) {
             // The clock is bound so that the refusal concerns the arguments and not a missing
             // dependency. A class with its own binding takes its arguments there, not from the
             // factory.
             c.Bind<IClock>().To<Clock>();
             c.Bind<Car>().ToSelf().AsTransient();
             Lane lane;
             Factory<Car, int, Lane&>(c).Create(1, lane);
         },
         "Car has a binding, so it takes no factory arguments"},
        {"an abstract class made by the container",
         [](Container& c) {
             // Binding an interface to itself gives the container nothing that it could construct.
             c.Bind<IClock>().ToSelf();
             c.Resolve<IClock>();
         },
         "IClock is abstract"},
    };
    for (const Case& mistake : cases) {
        SCOPED_TRACE(mistake.Mistake);
        // A new container for each case, since some mistakes leave it initialised or with bindings
        // that would affect the next.
        Container container;
        EXPECT_THAT([&] { mistake.Do(container); }, testing::ThrowsMessage<InjectionError>(HasSubstr(mistake.Message)));
    }
}

TEST(InjectContainer, AChildScopeFallsBackToItsParentAndGoesFirst) {
    Journal journal;
    Container application;
    application.Bind<Journal>().ToSelf().FromInstance(journal);
    application.Bind<IClock>().To<Clock>();
    application.BindInterfacesAndSelfTo<Hooked<'A'>>();
    application.Bind<Needy>().ToSelf();
    // Held by pointer so that the test can choose when the child is destroyed.
    auto scene = std::make_unique<Container>(application);
    IMissing missing;
    // Bound only in the child, to show below that a service of the parent does not see it.
    scene->Bind<IMissing>().ToSelf().FromInstance(missing);
    scene->BindInterfacesAndSelfTo<Hooked<'S'>>();
    application.Initialize();
    scene->Initialize();

    EXPECT_EQ(scene->Resolve<IClock>().Now(), 7);
    EXPECT_EQ(&scene->Resolve<Journal>(), &journal);
    // The application's service is made in the application's container, which has no IMissing.
    EXPECT_THAT([&] { scene->Resolve<Needy>(); },
                testing::ThrowsMessage<InjectionError>(HasSubstr("No binding for inject_test::IMissing")));

    // Disposing the parent disposes its child first, hooks and instances both, because the child's
    // services may still use the parent's.
    application.Dispose();
    EXPECT_THAT(journal.Lines, ElementsAre("A:made", "A:init", "S:made", "S:init", "S:dispose", "S:destroyed",
                                           "A:dispose", "A:destroyed"));
    EXPECT_TRUE(scene->Disposed());
    // The child was already disposed through its parent; it is now destroyed while the parent
    // object still exists.
    scene.reset();
}

namespace {

// Groups the bindings so that they can be applied to more than one container. It keeps only a
// reference to the journal, which must outlive it.
class GameInstaller final : public Installer {
public:
    explicit GameInstaller(Journal& journal) : _journal(journal) {}
    void InstallBindings(Container& container) override {
        container.Bind<Journal>().ToSelf().FromInstance(_journal);
        container.BindInterfacesAndSelfTo<Hooked<'G'>>();
        // Bound before the clock that it needs; this works because dependencies are looked up when
        // an object is made, not when it is bound.
        container.BindGeneric<Pool>();
        container.Bind<IClock>().To<Clock>();
    }

private:
    Journal& _journal;
};

}  // namespace

TEST(InjectContainer, AContainerCanBeDisposedAndBuiltAgain) {
    Journal journal;
    GameInstaller installer(journal);
    // Each run uses a new container with the same installer. The same four lines must appear
    // twice, which shows that nothing is carried over from the first run.
    for (int run = 0; run < 2; ++run) {
        Container container;
        container.Install(installer);
        container.Initialize();
        EXPECT_EQ(container.Resolve<Pool<int>>().Time.Now(), 7);
        container.Dispose();
    }
    EXPECT_THAT(journal.Lines, ElementsAre("G:made", "G:init", "G:dispose", "G:destroyed", "G:made", "G:init",
                                           "G:dispose", "G:destroyed"));
}
