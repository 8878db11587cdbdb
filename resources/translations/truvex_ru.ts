<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AddToFile</name>
    <message>
        <source>Вікно завдань не відкрите.</source>
        <translation>Окно заданий не открыто.</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Ці дані не передбачені для вибраного завдання !</source>
        <translation>Эти данные не предусмотрены для выбранного задания !</translation>
    </message>
    <message>
        <source>Кількість змінних не може перебільшувати 31 штуки !</source>
        <translation>Количество переменных не может превышать 31 штуки !</translation>
    </message>
    <message>
        <source>Навчиться розташовувати дужки !</source>
        <translation>Научитесь расставлять скобки !</translation>
    </message>
    <message>
        <source>  не може стояти після імені змінної або константи !</source>
        <translation>  не может стоять после имени переменной или константы !</translation>
    </message>
    <message>
        <source>Ім&apos;я змінної не може стояти після константи !</source>
        <translation>Имя переменной не может стоять после константы !</translation>
    </message>
    <message>
        <source>  не може стояти після заперечення !</source>
        <translation>  не может стоять после отрицания !</translation>
    </message>
    <message>
        <source>  не може бути в цієї позиції !</source>
        <translation>  не может быть в этой позиции !</translation>
    </message>
    <message>
        <source>  не може бути після &apos;)&apos;</source>
        <translation>  не может быть после &apos;)&apos;</translation>
    </message>
    <message>
        <source> - Недопустимий символ у цій позиції !</source>
        <translation> - Недопустимый символ в этой позиции !</translation>
    </message>
    <message>
        <source>  не може бути в кінці формули</source>
        <translation>  не может быть в конце формулы</translation>
    </message>
    <message>
        <source>Немає змінних</source>
        <translation>Нет переменных</translation>
    </message>
    <message>
        <source>Немає висновку !</source>
        <translation>Нет заключения !</translation>
    </message>
    <message>
        <source>Рівняння не містить знак &apos;=&apos;</source>
        <translation>Уравнение не содержит знак &apos;=&apos;</translation>
    </message>
    <message>
        <source>Знак &apos;=&apos; не може бути останнім або першим у рівнянні</source>
        <translation>Знак &apos;=&apos; не может быть последним или первым в уравнении</translation>
    </message>
    <message>
        <source>Немає жодної посилки !</source>
        <translation>Нет ни одной посылки !</translation>
    </message>
    <message>
        <source>Немає жодної функції !</source>
        <translation>Нет ни одной функции !</translation>
    </message>
    <message>
        <source>Неправильне ім&apos;я змінної  </source>
        <translation>Неправильное имя переменной  </translation>
    </message>
    <message>
        <source>Змінна з ім&apos;ям  </source>
        <translation>Переменная с именем  </translation>
    </message>
    <message>
        <source>  вже існує</source>
        <translation>  уже существует</translation>
    </message>
    <message>
        <source> В наборі   </source>
        <translation> В наборе   </translation>
    </message>
    <message>
        <source> не відоме значення функції</source>
        <translation> не известно значение функции</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не існує</source>
        <translation>Файл &quot;%1&quot; не существует</translation>
    </message>
    <message>
        <source>Файл-параметр завдання відсутній</source>
        <translation>Файл-параметр задания отсутствует</translation>
    </message>
    <message>
        <source>Помилка </source>
        <translation>Ошибка </translation>
    </message>
    <message>
        <source>Рядок %1 файлу завдання &quot;%2&quot;: код &quot;%3&quot; не є цілим числом</source>
        <translation>Строка %1 файла задания &quot;%2&quot;: код &quot;%3&quot; не является целым числом</translation>
    </message>
    <message>
        <source>Файл завдання &quot;%1&quot; закінчився після рядка %2: дані неповні</source>
        <translation>Файл задания &quot;%1&quot; закончился после строки %2: данные неполны</translation>
    </message>
    <message>
        <source>Файл завдання &quot;%1&quot; має %2 рядків даних, а межа — %3</source>
        <translation>Файл задания &quot;%1&quot; содержит %2 строк данных, а предел — %3</translation>
    </message>
    <message>
        <source>Ці дві формули є рівносильними</source>
        <translation>Эти две формулы являются равносильными</translation>
    </message>
    <message>
        <source>Ці дві формули не є рівносильними</source>
        <translation>Эти две формулы не являются равносильными</translation>
    </message>
    <message>
        <source>Друга формула є логічним наслідком першої</source>
        <translation>Вторая формула является логическим следствием первой</translation>
    </message>
    <message>
        <source>Друга формула не є логічним наслідком першої</source>
        <translation>Вторая формула не является логическим следствием первой</translation>
    </message>
    <message>
        <source>Остання формула є логічним наслідком попередніх</source>
        <translation>Последняя формула является логическим следствием предыдущих</translation>
    </message>
    <message>
        <source>Остання формула не є логічним наслідком попередніх</source>
        <translation>Последняя формула не является логическим следствием предыдущих</translation>
    </message>
    <message>
        <source>Файл завдання &quot;%1&quot; завеликий: %2 байтів, а межа — %3 байтів</source>
        <translation>Файл задания &quot;%1&quot; слишком велик: %2 байт, а предел — %3 байт</translation>
    </message>
    <message>
        <source>Файл завдання &quot;%1&quot; завеликий: більше за %2 байтів</source>
        <translation>Файл задания &quot;%1&quot; слишком велик: больше %2 байт</translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл &quot;%1&quot;</source>
        <translation>Не удалось прочитать файл &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Не вдалося створити файл &quot;%1&quot;</source>
        <translation>Не удалось создать файл &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Відповідь не записано: для неї забракло пам&apos;яті</source>
        <translation>Ответ не записан: для него не хватило памяти</translation>
    </message>
    <message>
        <source>Не вдалося записати файл &quot;%1&quot;</source>
        <translation>Не удалось записать файл &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Відповідь не записано: вона зайняла б %1 байтів, а межа — %2 байтів</source>
        <translation>Ответ не записан: он занял бы %1 байт, а предел — %2 байт</translation>
    </message>
    <message>
        <source>Мінімальні форми не записано: їх забагато, щоб вмістити в пам&apos;яті</source>
        <translation>Минимальные формы не записаны: их слишком много, чтобы уместить в памяти</translation>
    </message>
    <message>
        <source>ДКНФ не існує, тому що дана формула є тотожно істинною.</source>
        <translation>СКНФ не существует, так как данная формула является тождественно истинной.</translation>
    </message>
    <message>
        <source>ДДНФ не існує, тому що дана формула є тотожно хибною.</source>
        <translation>СДНФ не существует, так как данная формула является тождественно ложной.</translation>
    </message>
    <message>
        <source>Не відоме значення функції в наборі %1: форму не побудовано</source>
        <translation>Неизвестно значение функции в наборе %1: форма не построена</translation>
    </message>
    <message>
        <source><byte value="xd"/> не відоме значення функції</source>
        <translation><byte value="xd"/> не известно значение функции</translation>
    </message>
    <message>
        <source>Дані не є таблицею істинності: рядок заголовків пошкоджено.</source>
        <translation>Данные не являются таблицей истинности: строка заголовков повреждена.</translation>
    </message>
    <message>
        <source>Дані не є таблицею істинності: рядок значень функції пошкоджено.</source>
        <translation>Данные не являются таблицей истинности: строка значений функции повреждена.</translation>
    </message>
    <message>
        <source>Таблиця істинності може мати не більше ніж 20 змінних.</source>
        <translation>Таблица истинности может иметь не более 20 переменных.</translation>
    </message>
    <message>
        <source>Формула F є тотожно істинною</source>
        <translation>Формула F является тождественно истинной</translation>
    </message>
    <message>
        <source>Формула F є тотожно хибною</source>
        <translation>Формула F является тождественно ложной</translation>
    </message>
    <message>
        <source>Формула F є виконуваною</source>
        <translation>Формула F является выполнимой</translation>
    </message>
    <message>
        <source>Система вірна</source>
        <translation>Система верна</translation>
    </message>
    <message>
        <source>Немає розв&apos;язків</source>
        <translation>Нет решений</translation>
    </message>
    <message>
        <source>Загальна кількість балів -</source>
        <translation>Общее количество баллов -</translation>
    </message>
    <message>
        <source>Ви впевнені?</source>
        <translation>Вы уверены?</translation>
    </message>
    <message>
        <source>таблиця істинності</source>
        <translation>таблица истинности</translation>
    </message>
    <message>
        <source>рівняння(нь)</source>
        <translation>уравнения(ий)</translation>
    </message>
    <message>
        <source>2 формули</source>
        <translation>2 формулы</translation>
    </message>
    <message>
        <source>формул(и)</source>
        <translation>формул(ы)</translation>
    </message>
    <message>
        <source>таблицю істинності за формулою</source>
        <translation>таблицу истинности по формуле</translation>
    </message>
    <message>
        <source>ДКНФ за формулою</source>
        <translation>СКНФ по формуле</translation>
    </message>
    <message>
        <source>ДДНФ за формулою</source>
        <translation>СДНФ по формуле</translation>
    </message>
    <message>
        <source>мінімальні КНФ</source>
        <translation>минимальные КНФ</translation>
    </message>
    <message>
        <source>мінімальні ДНФ</source>
        <translation>минимальные ДНФ</translation>
    </message>
    <message>
        <source>ДКНФ за таблицею істинності</source>
        <translation>СКНФ по таблице истинности</translation>
    </message>
    <message>
        <source>ДДНФ за таблицею істинності</source>
        <translation>СДНФ по таблице истинности</translation>
    </message>
    <message>
        <source>З&apos;ясувати, чи є дві формули рівносильними</source>
        <translation>Выяснить, являются ли две формулы равносильными</translation>
    </message>
    <message>
        <source>З&apos;ясувати, чи є висновок логічним наслідком даної посилки</source>
        <translation>Выяснить, является ли заключение логическим следствием данной посылки</translation>
    </message>
    <message>
        <source>Побудовати</source>
        <translation>Построить</translation>
    </message>
    <message>
        <source>Формула</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>формула</source>
        <translation>формула</translation>
    </message>
    <message>
        <source>Таблиця істинності</source>
        <translation>Таблица истинности</translation>
    </message>
    <message>
        <source>1-а формула (посилка)</source>
        <translation>1-я формула (посылка)</translation>
    </message>
    <message>
        <source>2-а формула (висновок)</source>
        <translation>2-я формула (заключение)</translation>
    </message>
    <message>
        <source>1-а формула</source>
        <translation>1-я формула</translation>
    </message>
    <message>
        <source>2-а формула</source>
        <translation>2-я формула</translation>
    </message>
    <message>
        <source>Посилка</source>
        <translation>Посылка</translation>
    </message>
    <message>
        <source>Висновок</source>
        <translation>Заключение</translation>
    </message>
    <message>
        <source>З&apos;ясувати, чи є висновок логічним наслідком даних посилок</source>
        <translation>Выяснить, является ли заключение логическим следствием данных посылок</translation>
    </message>
    <message>
        <source>Посилки</source>
        <translation>Посылки</translation>
    </message>
    <message>
        <source>Розв&apos;язати систему булевих рівнянь</source>
        <translation>Решить систему булевых уравнений</translation>
    </message>
    <message>
        <source>Система рівнянь</source>
        <translation>Система уравнений</translation>
    </message>
    <message>
        <source>Файл вже існує</source>
        <translation>Файл уже существует</translation>
    </message>
    <message>
        <source>Замінити його?</source>
        <translation>Заменить его?</translation>
    </message>
    <message>
        <source>Для того, щоб почати роботу з новим файлом,</source>
        <translation>Для того чтобы начать работу с новым файлом,</translation>
    </message>
    <message>
        <source>Для того, щоб відкрити новий файл,</source>
        <translation>Для того чтобы открыть новый файл,</translation>
    </message>
    <message>
        <source>Для того, щоб записати файл,</source>
        <translation>Для того чтобы записать файл,</translation>
    </message>
    <message>
        <source>треба закрити вікна &quot;Загальні настройки контролю&quot;</source>
        <translation>нужно закрыть окна &quot;Общие настройки контроля&quot;</translation>
    </message>
    <message>
        <source>і &quot;Настройки завдання&quot;!</source>
        <translation>и &quot;Настройки задания&quot;!</translation>
    </message>
    <message>
        <source>треба закрити вікно &quot;Загальні настройки контролю&quot;!</source>
        <translation>нужно закрыть окно &quot;Общие настройки контроля&quot;!</translation>
    </message>
    <message>
        <source>треба закрити вікно &quot;Настройки завдання&quot;!</source>
        <translation>нужно закрыть окно &quot;Настройки задания&quot;!</translation>
    </message>
    <message>
        <source>Неправильний формат файла або пароль</source>
        <translation>Неправильный формат файла или пароль</translation>
    </message>
    <message>
        <source>Немає рації створювати файл,<byte value="xd"/>
бо немає даних!</source>
        <translation>Нет смысла создавать файл,<byte value="xd"/>
потому что нет данных!</translation>
    </message>
    <message>
        <source>Не вдалося записати файл</source>
        <translation>Не удалось записать файл</translation>
    </message>
    <message>
        <source>Ви впевнені, що бажаете створювати звичайний файл набору завдань?</source>
        <translation>Вы уверены, что хотите создавать обычный файл набора заданий?</translation>
    </message>
    <message>
        <source>У разі позитивної відповіді всі настройки контролю будуть загублені</source>
        <translation>В случае положительного ответа все настройки контроля будут потеряны</translation>
    </message>
    <message>
        <source>Кількість даних</source>
        <translation>Количество данных</translation>
    </message>
    <message>
        <source>Кількість завдань</source>
        <translation>Количество заданий</translation>
    </message>
    <message>
        <source>Додати</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Замінити</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Деякі з завдань, що пов&apos;язані з даною формулою, вже є у файлі</source>
        <translation>Некоторые из заданий, связанных с данной формулой, уже есть в файле</translation>
    </message>
    <message>
        <source>Але деяких завдань, які ви бажаєте внести, немає!</source>
        <translation>Но некоторых заданий, которые вы хотите внести, нет!</translation>
    </message>
    <message>
        <source>Завдання, що пов&apos;язані з даною формулою, які ви бажаєте внести, вже є у файлі</source>
        <translation>Задания, связанные с данной формулой, которые вы хотите внести, уже есть в файле</translation>
    </message>
    <message>
        <source>Але в цьому файлі є і інші завдання!</source>
        <translation>Но в этом файле есть и другие задания!</translation>
    </message>
    <message>
        <source>Якщо вилучити дане завдання, то дані до нього також будуть знищені.</source>
        <translation>Если удалить данное задание, то данные к нему также будут уничтожены.</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте знищити дані?</source>
        <translation>Вы действительно хотите уничтожить данные?</translation>
    </message>
    <message>
        <source>Знищити</source>
        <translation>Уничтожить</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>не записаний на диск!</source>
        <translation>не записан на диск!</translation>
    </message>
    <message>
        <source>Записати його?</source>
        <translation>Записать его?</translation>
    </message>
    <message>
        <source>Так</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Ні</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Ви</source>
        <translation>Вы</translation>
    </message>
    <message>
        <source>Відповідь правильна !</source>
        <translation>Ответ правильный !</translation>
    </message>
    <message>
        <source>Відповідь неправильна !</source>
        <translation>Ответ неправильный !</translation>
    </message>
    <message>
        <source>Побудований вираз не є формулою !</source>
        <translation>Построенное выражение не является формулой !</translation>
    </message>
    <message>
        <source>Побудована формула повинна містити ті і тільки ті змінні,<byte value="xd"/>
які є в даній формулі !</source>
        <translation>Построенная формула должна содержать те и только те переменные,<byte value="xd"/>
которые есть в данной формуле !</translation>
    </message>
    <message>
        <source>Побудована формула повинна містити тільки основні логічні операції !</source>
        <translation>Построенная формула должна содержать только основные логические операции !</translation>
    </message>
    <message>
        <source>Побудована формула не рівносильна даній формулі !</source>
        <translation>Построенная формула не равносильна данной формуле !</translation>
    </message>
    <message>
        <source>Побудована формула не є ДКНФ !</source>
        <translation>Построенная формула не является СКНФ !</translation>
    </message>
    <message>
        <source>Побудована формула не є ДДНФ !</source>
        <translation>Построенная формула не является СДНФ !</translation>
    </message>
    <message>
        <source>Побудована формула не відповідає таблиці істинності !</source>
        <translation>Построенная формула не соответствует таблице истинности !</translation>
    </message>
    <message>
        <source>Система має розв&apos;язки !</source>
        <translation>Система имеет решения !</translation>
    </message>
    <message>
        <source>Система розв&apos;язана неповно !</source>
        <translation>Система решена не полностью !</translation>
    </message>
    <message>
        <source>Система не має розв&apos;язків !</source>
        <translation>Система не имеет решений !</translation>
    </message>
    <message>
        <source>Кількість відповідей неправильна !</source>
        <translation>Количество ответов неправильное !</translation>
    </message>
    <message>
        <source>Не всі набори в розв&apos;язку правильні !</source>
        <translation>Не все наборы в решении правильные !</translation>
    </message>
    <message>
        <source>Принаймні вираз </source>
        <translation>По крайней мере выражение </translation>
    </message>
    <message>
        <source> не є формулою !</source>
        <translation> не является формулой !</translation>
    </message>
    <message>
        <source>Немає побудованих формул !</source>
        <translation>Нет построенных формул !</translation>
    </message>
    <message>
        <source>Принаймні формула </source>
        <translation>По крайней мере формула </translation>
    </message>
    <message>
        <source> не є кон&apos;юнктивной нормальной формой !</source>
        <translation> не является конъюнктивной нормальной формой !</translation>
    </message>
    <message>
        <source> не є диз&apos;юнктивной нормальной формой !</source>
        <translation> не является дизъюнктивной нормальной формой !</translation>
    </message>
    <message>
        <source> не є рівносильною даній !</source>
        <translation> не является равносильной данной !</translation>
    </message>
    <message>
        <source> не є мінімальною !</source>
        <translation> не является минимальной !</translation>
    </message>
    <message>
        <source>Серед відповідей є мінімальні форми, що повторюються !</source>
        <translation>Среди ответов есть повторяющиеся минимальные формы !</translation>
    </message>
    <message>
        <source> Знайдено не всі мінімальні форми !</source>
        <translation> Найдены не все минимальные формы !</translation>
    </message>
    <message>
        <source>За даною таблицею істинності побудувати ДКНФ<byte value="xd"/>
(Якщо ДКНФ не існує, натисніть кнопку &apos;Не існує&apos;)</source>
        <translation>По данной таблице истинности построить СКНФ<byte value="xd"/>
(Если СКНФ не существует, нажмите кнопку &apos;Не существует&apos;)</translation>
    </message>
    <message>
        <source>За даною таблицею істинності побудувати ДДНФ<byte value="xd"/>
(Якщо ДДНФ не існує, натисніть кнопку &apos;Не існує&apos;)</source>
        <translation>По данной таблице истинности построить СДНФ<byte value="xd"/>
(Если СДНФ не существует, нажмите кнопку &apos;Не существует&apos;)</translation>
    </message>
    <message>
        <source>За даною формулою побудувати ДКНФ<byte value="xd"/>
(Якщо ДКНФ не існує, натисніть кнопку &apos;Не існує&apos;)</source>
        <translation>По данной формуле построить СКНФ<byte value="xd"/>
(Если СКНФ не существует, нажмите кнопку &apos;Не существует&apos;)</translation>
    </message>
    <message>
        <source>За даною формулою побудувати ДДНФ<byte value="xd"/>
(Якщо ДДНФ не існує, натисніть кнопку &apos;Не існує&apos;)</source>
        <translation>По данной формуле построить СДНФ<byte value="xd"/>
(Если СДНФ не существует, нажмите кнопку &apos;Не существует&apos;)</translation>
    </message>
    <message>
        <source>За даною формулою побудувати таблицю істинності</source>
        <translation>По данной формуле построить таблицу истинности</translation>
    </message>
    <message>
        <source>З&apos;ясувати, чи є дві формули рівносильними</source>
        <translation>Выяснить, являются ли две формулы равносильными</translation>
    </message>
    <message>
        <source>З&apos;ясувати, чи є висновок логічним наслідком даної посилки</source>
        <translation>Выяснить, является ли заключение логическим следствием данной посылки</translation>
    </message>
    <message>
        <source>З&apos;ясувати, чи є висновок логічним наслідком даних посилок</source>
        <translation>Выяснить, является ли заключение логическим следствием данных посылок</translation>
    </message>
    <message>
        <source>Розв&apos;язати систему булевих рівнянь<byte value="xd"/>
(Якщо система не має розв&apos;язків, натисніть кнопку &apos;Немає розв&apos;язків&apos;)</source>
        <translation>Решить систему булевых уравнений<byte value="xd"/>
(Если система не имеет решений, нажмите кнопку &apos;Нет решений&apos;)</translation>
    </message>
    <message>
        <source>Для даної формули побудувати всі мінімальні КНФ</source>
        <translation>Для данной формулы построить все минимальные КНФ</translation>
    </message>
    <message>
        <source>Для даної формули побудувати всі мінімальні ДНФ</source>
        <translation>Для данной формулы построить все минимальные ДНФ</translation>
    </message>
    <message>
        <source>Контроль - Завдання №</source>
        <translation>Контроль - Задание №</translation>
    </message>
    <message>
        <source>Час проходження контролю</source>
        <translation>Время прохождения контроля</translation>
    </message>
    <message>
        <source>г</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>хв</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>с</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Загальна кількість завдань</source>
        <translation>Общее количество заданий</translation>
    </message>
    <message>
        <source>Кількість правильних відповідей</source>
        <translation>Количество правильных ответов</translation>
    </message>
    <message>
        <source>Кількість неправильних відповідей</source>
        <translation>Количество неправильных ответов</translation>
    </message>
    <message>
        <source>Оцінка</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Максимальна кількість балів</source>
        <translation>Максимальное количество баллов</translation>
    </message>
    <message>
        <source>Набрано балів</source>
        <translation>Набрано баллов</translation>
    </message>
    <message>
        <source>На дане завдання залишилось</source>
        <translation>На данное задание осталось</translation>
    </message>
    <message>
        <source>Усього залишилось</source>
        <translation>Всего осталось</translation>
    </message>
    <message>
        <source>Контроль</source>
        <translation>Контроль</translation>
    </message>
    <message>
        <source>Контроль можна виконати лише за файлом контрольних завдань !</source>
        <translation>Контроль можно выполнить только по файлу контрольных заданий !</translation>
    </message>
    <message>
        <source>У файлі немає жодного завдання !</source>
        <translation>В файле нет ни одного задания !</translation>
    </message>
    <message>
        <source>Номери завдань у файлі мають бути 1, 2, ... без пропусків і повторів !</source>
        <translation>Номера заданий в файле должны быть 1, 2, ... без пропусков и повторов !</translation>
    </message>
    <message>
        <source>Мінімальні форми завдання №</source>
        <translation>Минимальные формы задания №</translation>
    </message>
    <message>
        <source> надто великі, щоб перевірити відповідь !</source>
        <translation> слишком велики, чтобы проверить ответ !</translation>
    </message>
    <message>
        <source>Час на проходження контролю закінчився !</source>
        <translation>Время на прохождение контроля закончилось !</translation>
    </message>
    <message>
        <source>Час на виконання цього завдання закінчився<byte value="xd"/>
Завдання не виконано !</source>
        <translation>Время на выполнение этого задания закончилось<byte value="xd"/>
Задание не выполнено !</translation>
    </message>
</context>
<context>
    <name>FormBox</name>
    <message>
        <source>не існує, тому що дана формула є тотожно істинною.</source>
        <translation>не существует, так как данная формула тождественно истинна.</translation>
    </message>
    <message>
        <source>не існує, тому що дана формула є тотожно хибною.</source>
        <translation>не существует, так как данная формула тождественно ложна.</translation>
    </message>
</context>
<context>
    <name>LineListForm</name>
    <message>
        <source>Вставити</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Вилучити</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Автоматично вилучати порожні рядки</source>
        <translation>Автоматически удалять пустые строки</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Файл (</source>
        <translation>Файл (</translation>
    </message>
    <message>
        <source>не існує</source>
        <translation>не существует</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Про програму</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Середовище для вивчення та контролю знань з логіки висловлювань: таблиці істинності, досконалі та мінімальні нормальні форми, рівносильність, логічне слідування, системи булевих рівнянь, класи Поста.</source>
        <translation>Среда для изучения и контроля знаний по логике высказываний: таблицы истинности, совершенные и минимальные нормальные формы, равносильность, логическое следование, системы булевых уравнений, классы Поста.</translation>
    </message>
    <message>
        <source>© Розробники Truvex, 2026</source>
        <translation>© Разработчики Truvex, 2026</translation>
    </message>
    <message>
        <source>Версія %1</source>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>TAnswerForm</name>
    <message>
        <source>Результати виконання завдання</source>
        <translation>Результаты выполнения задания</translation>
    </message>
    <message>
        <source>Так</source>
        <translation>Да</translation>
    </message>
</context>
<context>
    <name>TCalcForm</name>
    <message>
        <source>Панель набору</source>
        <translation>Панель набора</translation>
    </message>
    <message>
        <source>хиба (Ctrl+0)</source>
        <translation>ложь (Ctrl+0)</translation>
    </message>
    <message>
        <source>істина (Ctrl+1)</source>
        <translation>истина (Ctrl+1)</translation>
    </message>
    <message>
        <source>Цифра 0 в імені змінної</source>
        <translation>Цифра 0 в имени переменной</translation>
    </message>
    <message>
        <source>Цифра 1 в імені змінної</source>
        <translation>Цифра 1 в имени переменной</translation>
    </message>
    <message>
        <source>Вилучити символ після курсора</source>
        <translation>Удалить символ после курсора</translation>
    </message>
    <message>
        <source>Вилучити символ перед курсором</source>
        <translation>Удалить символ перед курсором</translation>
    </message>
    <message>
        <source>Заперечення (Alt+1)</source>
        <translation>Отрицание (Alt+1)</translation>
    </message>
    <message>
        <source>Кон&apos;юнкція (Alt+2)</source>
        <translation>Конъюнкция (Alt+2)</translation>
    </message>
    <message>
        <source>Диз&apos;юнкція (Alt+3)</source>
        <translation>Дизъюнкция (Alt+3)</translation>
    </message>
    <message>
        <source>Імпликація (Alt+4)</source>
        <translation>Импликация (Alt+4)</translation>
    </message>
    <message>
        <source>Еквіваленція (Alt+5)</source>
        <translation>Эквиваленция (Alt+5)</translation>
    </message>
    <message>
        <source>Штрих Шеффера (Alt+6)</source>
        <translation>Штрих Шеффера (Alt+6)</translation>
    </message>
    <message>
        <source>Стрілка Пірса (Alt+7)</source>
        <translation>Стрелка Пирса (Alt+7)</translation>
    </message>
    <message>
        <source>Сума Жегалкіна (Alt+8)</source>
        <translation>Сумма Жегалкина (Alt+8)</translation>
    </message>
</context>
<context>
    <name>TD_NFTableForm</name>
    <message>
        <source>Побудова досконалих форм за таблицею</source>
        <translation>Построение совершенных форм по таблице</translation>
    </message>
    <message>
        <source>Вставити стовпчик (Ctrl+INS)</source>
        <translation>Вставить столбец (Ctrl+INS)</translation>
    </message>
    <message>
        <source>Вилучити стовпчик (Ctrl+DEL)</source>
        <translation>Удалить столбец (Ctrl+DEL)</translation>
    </message>
    <message>
        <source>Надати значення &apos;0&apos; функції на тих наборах, де вони не визначені</source>
        <translation>Присвоить значение &apos;0&apos; функции на тех наборах, где они не определены</translation>
    </message>
    <message>
        <source>Надати значення &apos;1&apos; функції на тих наборах, де вони не визначені</source>
        <translation>Присвоить значение &apos;1&apos; функции на тех наборах, где они не определены</translation>
    </message>
    <message>
        <source>Вилучити всі значення функції</source>
        <translation>Удалить все значения функции</translation>
    </message>
    <message>
        <source>Додати у файл</source>
        <translation>Добавить в файл</translation>
    </message>
    <message>
        <source>Додати у файл дані та завдання</source>
        <translation>Добавить в файл данные и задания</translation>
    </message>
    <message>
        <source>ДКНФ</source>
        <translation>СКНФ</translation>
    </message>
    <message>
        <source>ДДНФ</source>
        <translation>СДНФ</translation>
    </message>
    <message>
        <source>Досконала кон&apos;юнктивна нормальна форма функції</source>
        <translation>Совершенная конъюнктивная нормальная форма функции</translation>
    </message>
    <message>
        <source>Досконала диз&apos;юнктивна нормальна форма функції</source>
        <translation>Совершенная дизъюнктивная нормальная форма функции</translation>
    </message>
    <message>
        <source>Таблиця істинності</source>
        <translation>Таблица истинности</translation>
    </message>
    <message>
        <source>Редагування значень функції</source>
        <translation>Редактирование значений функции</translation>
    </message>
    <message>
        <source>Редагування змінних</source>
        <translation>Редактирование переменных</translation>
    </message>
    <message>
        <source>Редагувати змінні</source>
        <translation>Редактировать переменные</translation>
    </message>
    <message>
        <source>Редагувати значення функції</source>
        <translation>Редактировать значения функции</translation>
    </message>
    <message>
        <source>Кількість змінних: %1</source>
        <translation>Количество переменных: %1</translation>
    </message>
    <message>
        <source>Кількість наборів: </source>
        <translation>Количество наборов: </translation>
    </message>
    <message>
        <source>(Будується ДКНФ ...)</source>
        <translation>(Строится СКНФ ...)</translation>
    </message>
    <message>
        <source>(Будується ДДНФ ...)</source>
        <translation>(Строится СДНФ ...)</translation>
    </message>
    <message>
        <source>Форму скорочено: показано перші %1 з %2 символів.</source>
        <translation>Форма сокращена: показаны первые %1 из %2 символов.</translation>
    </message>
</context>
<context>
    <name>TDetalToolsForm</name>
    <message>
        <source>Настройки завдання</source>
        <translation>Настройки задания</translation>
    </message>
    <message>
        <source>Номер завдання:</source>
        <translation>Номер задания:</translation>
    </message>
    <message>
        <source>Час на виконання:</source>
        <translation>Время на выполнение:</translation>
    </message>
    <message>
        <source>хвилин(и)</source>
        <translation>минут(ы)</translation>
    </message>
    <message>
        <source>Кількість балів:</source>
        <translation>Количество баллов:</translation>
    </message>
    <message>
        <source>Показувати правильну відповідь</source>
        <translation>Показывать правильный ответ</translation>
    </message>
    <message>
        <source>Відміна</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TErrorForm</name>
    <message>
        <source>Помилка </source>
        <translation>Ошибка </translation>
    </message>
</context>
<context>
    <name>TFileForm</name>
    <message>
        <source>Дані</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Таблиця істинності</source>
        <translation>Таблица истинности</translation>
    </message>
    <message>
        <source>Побудова таблиці істинності за формулою</source>
        <translation>Построение таблицы истинности по формуле</translation>
    </message>
    <message>
        <source>ДКНФ за F</source>
        <translation>СКНФ по F</translation>
    </message>
    <message>
        <source>Побудова ДКНФ за формулою</source>
        <translation>Построение СКНФ по формуле</translation>
    </message>
    <message>
        <source>ДДНФ за F</source>
        <translation>СДНФ по F</translation>
    </message>
    <message>
        <source>Побудова ДДНФ за формулою</source>
        <translation>Построение СДНФ по формуле</translation>
    </message>
    <message>
        <source>ДКНФ за таблицею істинності</source>
        <translation>СКНФ по таблице истинности</translation>
    </message>
    <message>
        <source>Побудова ДКНФ за таблицею істинності</source>
        <translation>Построение СКНФ по таблице истинности</translation>
    </message>
    <message>
        <source>ДДНФ за таблицею істинності</source>
        <translation>СДНФ по таблице истинности</translation>
    </message>
    <message>
        <source>Побудова ДДНФ за таблицею істинності</source>
        <translation>Построение СДНФ по таблице истинности</translation>
    </message>
    <message>
        <source>Рівносильність</source>
        <translation>Равносильность</translation>
    </message>
    <message>
        <source>Логічне слідування</source>
        <translation>Логическое следование</translation>
    </message>
    <message>
        <source>Система рівнянь</source>
        <translation>Система уравнений</translation>
    </message>
    <message>
        <source>Система булевих рівнянь</source>
        <translation>Система булевых уравнений</translation>
    </message>
    <message>
        <source>Мінім. КНФ</source>
        <translation>Миним. КНФ</translation>
    </message>
    <message>
        <source>Побудова мінімальних КНФ</source>
        <translation>Построение минимальных КНФ</translation>
    </message>
    <message>
        <source>Мінім. ДНФ</source>
        <translation>Миним. ДНФ</translation>
    </message>
    <message>
        <source>Побудова мінімальних ДНФ</source>
        <translation>Построение минимальных ДНФ</translation>
    </message>
    <message>
        <source>Вилучити завдання</source>
        <translation>Удалить задание</translation>
    </message>
    <message>
        <source>Додати завдання</source>
        <translation>Добавить задание</translation>
    </message>
    <message>
        <source>Створювати</source>
        <translation>Создавать</translation>
    </message>
    <message>
        <source>звичайний файл набору завдань</source>
        <translation>обычный файл набора заданий</translation>
    </message>
    <message>
        <source>файл контрольних завдань</source>
        <translation>файл контрольных заданий</translation>
    </message>
    <message>
        <source>Використовувати подвійне натискання лівої кнопки миші для : </source>
        <translation>Использовать двойное нажатие левой кнопки мыши для : </translation>
    </message>
    <message>
        <source>завантаження данних для розв&apos;язування завдань(ня)</source>
        <translation>загрузки данных для решения заданий(я)</translation>
    </message>
    <message>
        <source>детального перегляду даних для завдань(ня)</source>
        <translation>подробного просмотра данных для заданий(я)</translation>
    </message>
    <message>
        <source>настройки завдання</source>
        <translation>настройки задания</translation>
    </message>
    <message>
        <source>Всі</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Всі завдання</source>
        <translation>Все задания</translation>
    </message>
    <message>
        <source>Завантажити всі завдання</source>
        <translation>Загрузить все задания</translation>
    </message>
    <message>
        <source>Завантажити</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Завантажити поточне завдання</source>
        <translation>Загрузить текущее задание</translation>
    </message>
    <message>
        <source>Показувати тільки стовпчики з завданнями</source>
        <translation>Показывать только столбцы с заданиями</translation>
    </message>
    <message>
        <source>Вилучити</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Додати</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Ці дані з такими самими завданнями вже є у файлі.</source>
        <translation>Эти данные с такими же заданиями уже есть в файле.</translation>
    </message>
</context>
<context>
    <name>TFonForm</name>
    <message>
        <source>Новий</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Новий файл|Створити новий файл</source>
        <translation>Новый файл|Создать новый файл</translation>
    </message>
    <message>
        <source>Відкрити</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Відкрити файл</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Записати</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Записати файл</source>
        <translation>Записать файл</translation>
    </message>
    <message>
        <source>Записати як ...</source>
        <translation>Записать как ...</translation>
    </message>
    <message>
        <source>Вихід</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Вихід з середовища Truvex</source>
        <translation>Выход из среды Truvex</translation>
    </message>
    <message>
        <source>Таблиці істинності</source>
        <translation>Таблицы истинности</translation>
    </message>
    <message>
        <source>Побудова таблиці істинності|Побудова таблиці істинності за формулою</source>
        <translation>Построение таблицы истинности|Построение таблицы истинности по формуле</translation>
    </message>
    <message>
        <source>за формулою</source>
        <translation>по формуле</translation>
    </message>
    <message>
        <source>Побудова ДКНФ|Побудова ДКНФ за формулою</source>
        <translation>Построение СКНФ|Построение СКНФ по формуле</translation>
    </message>
    <message>
        <source>за таблицею</source>
        <translation>по таблице</translation>
    </message>
    <message>
        <source>Побудова ДКНФ|Побудова ДКНФ за таблицею істинності</source>
        <translation>Построение СКНФ|Построение СКНФ по таблице истинности</translation>
    </message>
    <message>
        <source>Побудова ДДНФ|Побудова ДДНФ за формулою</source>
        <translation>Построение СДНФ|Построение СДНФ по формуле</translation>
    </message>
    <message>
        <source>Побудова ДДНФ|Побудова ДДНФ за таблицею істинності</source>
        <translation>Построение СДНФ|Построение СДНФ по таблице истинности</translation>
    </message>
    <message>
        <source>&amp;Рівносильність</source>
        <translation>&amp;Равносильность</translation>
    </message>
    <message>
        <source>Рівносильність|Перевірка рівносильності двох формул</source>
        <translation>Равносильность|Проверка равносильности двух формул</translation>
    </message>
    <message>
        <source>&amp;Слідування</source>
        <translation>&amp;Следование</translation>
    </message>
    <message>
        <source>Логічне слідування</source>
        <translation>Логическое следование</translation>
    </message>
    <message>
        <source>Рівнянь</source>
        <translation>Уравнений</translation>
    </message>
    <message>
        <source>Система рівнянь|Система булевих рівнянь</source>
        <translation>Система уравнений|Система булевых уравнений</translation>
    </message>
    <message>
        <source>Функцій</source>
        <translation>Функций</translation>
    </message>
    <message>
        <source>Система булевих функцій: класи Поста, повнота|Система булевих функцій: класи Поста, повнота</source>
        <translation>Система булевых функций: классы Поста, полнота|Система булевых функций: классы Поста, полнота</translation>
    </message>
    <message>
        <source>Побудова КНФ</source>
        <translation>Построение КНФ</translation>
    </message>
    <message>
        <source>Побудова ДНФ</source>
        <translation>Построение ДНФ</translation>
    </message>
    <message>
        <source>Побудова КНФ і ДНФ</source>
        <translation>Построение КНФ и ДНФ</translation>
    </message>
    <message>
        <source>Мінімізація|Побудова мінімальних КНФ і ДНФ</source>
        <translation>Минимизация|Построение минимальных КНФ и ДНФ</translation>
    </message>
    <message>
        <source>Загальні настройки</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Загальні настройки|Загальні настройки контролю</source>
        <translation>Общие настройки|Общие настройки контроля</translation>
    </message>
    <message>
        <source>Настройки завдання</source>
        <translation>Настройки задания</translation>
    </message>
    <message>
        <source>Настройки завдання|Специфічні настройки завдання</source>
        <translation>Настройки задания|Специфические настройки задания</translation>
    </message>
    <message>
        <source>Виконати</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Виконати|Завантажити та пройти контроль</source>
        <translation>Выполнить|Загрузить и пройти контроль</translation>
    </message>
    <message>
        <source>Допомога</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <source>Допомога|Відкрити сторінки допомоги</source>
        <translation>Помощь|Открыть страницы справки</translation>
    </message>
    <message>
        <source>Про програму...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Про програму|Відомості про програму Truvex</source>
        <translation>О программе|Сведения о программе Truvex</translation>
    </message>
    <message>
        <source>Панель набору</source>
        <translation>Панель набора</translation>
    </message>
    <message>
        <source>Вирізати</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Вирізати (Ctrl+X)|Вирізати виділене в буфер обміну</source>
        <translation>Вырезать (Ctrl+X)|Вырезать выделенное в буфер обмена</translation>
    </message>
    <message>
        <source>Копіювати</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Копіювати (Ctrl+C)|Копіювати виділене в буфер обміну</source>
        <translation>Копировать (Ctrl+C)|Копировать выделенное в буфер обмена</translation>
    </message>
    <message>
        <source>Вставити</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Вставити (Ctrl+V)|Вставити з буфера обміну</source>
        <translation>Вставить (Ctrl+V)|Вставить из буфера обмена</translation>
    </message>
    <message>
        <source>Видалити</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Видалити (Del)|Видалити виділене</source>
        <translation>Удалить (Del)|Удалить выделенное</translation>
    </message>
    <message>
        <source>ДКНФ</source>
        <translation>СКНФ</translation>
    </message>
    <message>
        <source>ДДНФ</source>
        <translation>СДНФ</translation>
    </message>
    <message>
        <source>Truvex вже працює на цьому комп&apos;ютері. Друга копія програми закривається.</source>
        <translation>Truvex уже работает на этом компьютере. Вторая копия программы закрывается.</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Побудова</source>
        <translation>&amp;Построение</translation>
    </message>
    <message>
        <source>Система</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>&amp;Мінімізація</source>
        <translation>&amp;Минимизация</translation>
    </message>
    <message>
        <source>Контроль</source>
        <translation>Контроль</translation>
    </message>
    <message>
        <source>&amp;Допомога</source>
        <translation>&amp;Помощь</translation>
    </message>
    <message>
        <source>Мова</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Показати вікно</source>
        <translation>Показать окно</translation>
    </message>
    <message>
        <source>Файл і буфер обміну</source>
        <translation>Файл и буфер обмена</translation>
    </message>
    <message>
        <source>Інструменти</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source> під новим ім&apos;ям</source>
        <translation> под новым именем</translation>
    </message>
    <message>
        <source>ДНФ</source>
        <translation>ДНФ</translation>
    </message>
</context>
<context>
    <name>TGlobalToolsForm</name>
    <message>
        <source>Загальні настройки контролю</source>
        <translation>Общие настройки контроля</translation>
    </message>
    <message>
        <source>Час</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Система оцінювання</source>
        <translation>Система оценивания</translation>
    </message>
    <message>
        <source>Порядок виконання завдань</source>
        <translation>Порядок выполнения заданий</translation>
    </message>
    <message>
        <source>Обробка відповідей</source>
        <translation>Обработка ответов</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>На весь контроль відвести</source>
        <translation>На весь контроль отвести</translation>
    </message>
    <message>
        <source>На кожне завдання відвести по</source>
        <translation>На каждое задание отвести по</translation>
    </message>
    <message>
        <source>Кожне завдання має власний відведений час</source>
        <translation>Каждое задание имеет собственное отведённое время</translation>
    </message>
    <message>
        <source>Довільний час виконання завдань</source>
        <translation>Произвольное время выполнения заданий</translation>
    </message>
    <message>
        <source>хв.</source>
        <translation>мин.</translation>
    </message>
    <message>
        <source>Показувати час, що залишився для виконання завдання</source>
        <translation>Показывать время, оставшееся для выполнения задания</translation>
    </message>
    <message>
        <source>Багатобальна</source>
        <translation>Многобалльная</translation>
    </message>
    <message>
        <source>Чотирьохбальна</source>
        <translation>Четырёхбалльная</translation>
    </message>
    <message>
        <source>Всі завдання оцінювати в</source>
        <translation>Все задания оценивать в</translation>
    </message>
    <message>
        <source>бал.</source>
        <translation>балл.</translation>
    </message>
    <message>
        <source>Кожне завдання має власну кількість балів</source>
        <translation>Каждое задание имеет собственное количество баллов</translation>
    </message>
    <message>
        <source>Переводити бали в оцінки:</source>
        <translation>Переводить баллы в оценки:</translation>
    </message>
    <message>
        <source>% балів - оцінка  &apos; 5 &apos;</source>
        <translation>% баллов - оценка  &apos; 5 &apos;</translation>
    </message>
    <message>
        <source>% балів - оцінка  &apos; 4 &apos;</source>
        <translation>% баллов - оценка  &apos; 4 &apos;</translation>
    </message>
    <message>
        <source>% балів - оцінка  &apos; 3 &apos;</source>
        <translation>% баллов - оценка  &apos; 3 &apos;</translation>
    </message>
    <message>
        <source>всі завдання</source>
        <translation>все задания</translation>
    </message>
    <message>
        <source>оцінка  &apos; 5 &apos;, якщо виконано</source>
        <translation>оценка  &apos; 5 &apos;, если выполнено</translation>
    </message>
    <message>
        <source>оцінка  &apos; 4 &apos;, якщо виконано</source>
        <translation>оценка  &apos; 4 &apos;, если выполнено</translation>
    </message>
    <message>
        <source>оцінка  &apos; 3 &apos;, якщо виконано</source>
        <translation>оценка  &apos; 3 &apos;, если выполнено</translation>
    </message>
    <message>
        <source>завдань(ня)</source>
        <translation>заданий(ие)</translation>
    </message>
    <message>
        <source>жорстко заданий</source>
        <translation>жёстко заданный</translation>
    </message>
    <message>
        <source>випадковий (перемішування завдань)</source>
        <translation>случайный (перемешивание заданий)</translation>
    </message>
    <message>
        <source>довільний (за вибором особи, що проходить контроль)</source>
        <translation>произвольный (по выбору лица, проходящего контроль)</translation>
    </message>
    <message>
        <source>повідомлювати про правильність відповіді</source>
        <translation>сообщать о правильности ответа</translation>
    </message>
    <message>
        <source>У випадку неправильної відповіді</source>
        <translation>В случае неправильного ответа</translation>
    </message>
    <message>
        <source>показувати правильну відповідь</source>
        <translation>показывать правильный ответ</translation>
    </message>
    <message>
        <source>не показувати правильну відповідь</source>
        <translation>не показывать правильный ответ</translation>
    </message>
    <message>
        <source>показувати правильну відповідь для окремих завдань</source>
        <translation>показывать правильный ответ для отдельных заданий</translation>
    </message>
    <message>
        <source>Створювати протокол контролю</source>
        <translation>Создавать протокол контроля</translation>
    </message>
    <message>
        <source>Пароль:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Для набору використовувати символ  &amp;&amp;</source>
        <translation>Для набора использовать символ  &amp;&amp;</translation>
    </message>
    <message>
        <source>Враховувати параметри вікна &apos;Настройки завдання&apos;</source>
        <translation>Учитывать параметры окна &apos;Настройки задания&apos;</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Допомога Truvex</source>
        <translation>Справка Truvex</translation>
    </message>
</context>
<context>
    <name>TInputForm</name>
    <message>
        <source>Додати у файл</source>
        <translation>Добавить в файл</translation>
    </message>
    <message>
        <source>Додати у файл дані та завдання</source>
        <translation>Добавить в файл данные и задания</translation>
    </message>
    <message>
        <source>Мінімізація</source>
        <translation>Минимизация</translation>
    </message>
    <message>
        <source>Мінімізація формули F  (Alt+M)</source>
        <translation>Минимизация формулы F  (Alt+M)</translation>
    </message>
    <message>
        <source>Побудова мінімальних КНФ і ДНФ формули F</source>
        <translation>Построение минимальных КНФ и ДНФ формулы F</translation>
    </message>
    <message>
        <source>Клас формули</source>
        <translation>Класс формулы</translation>
    </message>
    <message>
        <source>Автоматичне визначення класа формули</source>
        <translation>Автоматическое определение класса формулы</translation>
    </message>
    <message>
        <source>Введіть формулу:</source>
        <translation>Введите формулу:</translation>
    </message>
    <message>
        <source>Формула</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Вибір формули</source>
        <translation>Выбор формулы</translation>
    </message>
    <message>
        <source>Вибір формули з списку</source>
        <translation>Выбор формулы из списка</translation>
    </message>
    <message>
        <source>Таблиця істинності</source>
        <translation>Таблица истинности</translation>
    </message>
    <message>
        <source>Таблиця істиності</source>
        <translation>Таблица истинности</translation>
    </message>
    <message>
        <source>Таблиця істиності для формули F</source>
        <translation>Таблица истинности для формулы F</translation>
    </message>
    <message>
        <source>ДКНФ</source>
        <translation>СКНФ</translation>
    </message>
    <message>
        <source>Досконала кон&apos;юнктивна нормальна форма формули F</source>
        <translation>Совершенная конъюнктивная нормальная форма формулы F</translation>
    </message>
    <message>
        <source>ДДНФ</source>
        <translation>СДНФ</translation>
    </message>
    <message>
        <source>Досконала диз&apos;юнктивна нормальна форма формули F</source>
        <translation>Совершенная дизъюнктивная нормальная форма формулы F</translation>
    </message>
    <message>
        <source>(Визначається клас формули ...)</source>
        <translation>(Определяется класс формулы ...)</translation>
    </message>
    <message>
        <source>(Будується ДКНФ ...)</source>
        <translation>(Строится СКНФ ...)</translation>
    </message>
    <message>
        <source>(Будується ДДНФ ...)</source>
        <translation>(Строится СДНФ ...)</translation>
    </message>
    <message>
        <source>(Будується таблиця істинності ...)</source>
        <translation>(Строится таблица истинности ...)</translation>
    </message>
    <message>
        <source>Формула не містить змінних і приймає значення  </source>
        <translation>Формула не содержит переменных и принимает значение  </translation>
    </message>
    <message>
        <source>Позиція в рядку: </source>
        <translation>Позиция в строке: </translation>
    </message>
    <message>
        <source>Кількість змінних</source>
        <translation>Количество переменных</translation>
    </message>
    <message>
        <source>Копіювати всю форму</source>
        <translation>Копировать всю форму</translation>
    </message>
    <message>
        <source>Зберегти всю форму...</source>
        <translation>Сохранить всю форму...</translation>
    </message>
    <message>
        <source>Форму скорочено: показано перші %1 з %2 символів.</source>
        <translation>Форма сокращена: показаны первые %1 из %2 символов.</translation>
    </message>
    <message>
        <source>Уся форма довша за %1 символів, тому її не можна скопіювати чи зберегти.</source>
        <translation>Вся форма длиннее %1 символов, поэтому её нельзя скопировать или сохранить.</translation>
    </message>
    <message>
        <source>Форма має %1 символів; цілою копіюється чи зберігається форма не довша за %2 символів.</source>
        <translation>Форма содержит %1 символов; целиком копируется или сохраняется форма не длиннее %2 символов.</translation>
    </message>
    <message>
        <source>Зберегти всю форму</source>
        <translation>Сохранить всю форму</translation>
    </message>
    <message>
        <source>Текстові файли (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>Всі файли (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Форму скопійовано: %1 символів.</source>
        <translation>Форма скопирована: %1 символов.</translation>
    </message>
    <message>
        <source>Не вдалося записати файл %1</source>
        <translation>Не удалось записать файл %1</translation>
    </message>
    <message>
        <source>Форму записано у файл %1 (%2 символів).</source>
        <translation>Форма записана в файл %1 (%2 символов).</translation>
    </message>
</context>
<context>
    <name>TMinimForm</name>
    <message>
        <source>Форма завдовжки %1 символів; показано перші %2.</source>
        <translation>Форма длиной %1 символов; показаны первые %2.</translation>
    </message>
    <message>
        <source>Мінімізація</source>
        <translation>Минимизация</translation>
    </message>
    <message>
        <source>Додати у файл</source>
        <translation>Добавить в файл</translation>
    </message>
    <message>
        <source>Додати у файл дані та завдання</source>
        <translation>Добавить в файл данные и задания</translation>
    </message>
    <message>
        <source>Формула, що мінімізується</source>
        <translation>Минимизируемая формула</translation>
    </message>
    <message>
        <source>Вибір формули</source>
        <translation>Выбор формулы</translation>
    </message>
    <message>
        <source>Вибір формули з списку</source>
        <translation>Выбор формулы из списка</translation>
    </message>
    <message>
        <source>Мінімальних КНФ так багато, що всі вони не вміщуються в пам&apos;ять. Спростіть формулу або зменшіть кількість змінних.</source>
        <translation>Минимальных КНФ так много, что все они не помещаются в память. Упростите формулу или уменьшите количество переменных.</translation>
    </message>
    <message>
        <source>Мінімальних ДНФ так багато, що всі вони не вміщуються в пам&apos;ять. Спростіть формулу або зменшіть кількість змінних.</source>
        <translation>Минимальных ДНФ так много, что все они не помещаются в память. Упростите формулу или уменьшите количество переменных.</translation>
    </message>
    <message>
        <source>Мінімальні КНФ</source>
        <translation>Минимальные КНФ</translation>
    </message>
    <message>
        <source>Мінімальні ДНФ</source>
        <translation>Минимальные ДНФ</translation>
    </message>
    <message>
        <source>(Будуються мінімальні ДНФ ...)</source>
        <translation>(Строятся минимальные ДНФ ...)</translation>
    </message>
    <message>
        <source>(Будуються мінімальні КНФ ...)</source>
        <translation>(Строятся минимальные КНФ ...)</translation>
    </message>
    <message>
        <source>Крок 1 з 5: значення функції</source>
        <translation>Шаг 1 из 5: значения функции</translation>
    </message>
    <message>
        <source>Крок 2 з 5: прості імпліканти</source>
        <translation>Шаг 2 из 5: простые импликанты</translation>
    </message>
    <message>
        <source>Крок 3 з 5: суттєві імпліканти</source>
        <translation>Шаг 3 из 5: существенные импликанты</translation>
    </message>
    <message>
        <source>Крок 4 з 5: мінімальні покриття</source>
        <translation>Шаг 4 из 5: минимальные покрытия</translation>
    </message>
    <message>
        <source>Крок 5 з 5: вибір форм</source>
        <translation>Шаг 5 из 5: выбор форм</translation>
    </message>
    <message>
        <source>Позначте в меню «Мінімізація» завдання, які треба додати: «Побудова КНФ», «Побудова ДНФ» або обидва.</source>
        <translation>Отметьте в меню «Минимизация» задания, которые нужно добавить: «Построение КНФ», «Построение ДНФ» или оба.</translation>
    </message>
    <message>
        <source>Як знайдено...</source>
        <translation>Как найдено...</translation>
    </message>
    <message>
        <source>Як знайдено мінімальні форми: кроки та карта Карно</source>
        <translation>Как найдены минимальные формы: шаги и карта Карно</translation>
    </message>
    <message>
        <source>кількість невідома</source>
        <translation>количество неизвестно</translation>
    </message>
    <message>
        <source>(літералів: %1)</source>
        <translation>(литералов: %1)</translation>
    </message>
    <message>
        <source>(літералів у кожній: %1)</source>
        <translation>(литералов в каждой: %1)</translation>
    </message>
    <message>
        <source>Мінімальних КНФ так багато, що переглянути їх по черзі неможливо: вони не вміщуються в пам&apos;ять.</source>
        <translation>Минимальных КНФ так много, что просмотреть их по очереди невозможно: они не помещаются в память.</translation>
    </message>
    <message>
        <source>Мінімальних ДНФ так багато, що переглянути їх по черзі неможливо: вони не вміщуються в пам&apos;ять.</source>
        <translation>Минимальных ДНФ так много, что просмотреть их по очереди невозможно: они не помещаются в память.</translation>
    </message>
    <message>
        <source>(Вибираються наступні мінімальні ДНФ ...)</source>
        <translation>(Выбираются следующие минимальные ДНФ ...)</translation>
    </message>
    <message>
        <source>(Вибираються наступні мінімальні КНФ ...)</source>
        <translation>(Выбираются следующие минимальные КНФ ...)</translation>
    </message>
</context>
<context>
    <name>TMinimTraceView</name>
    <message>
        <source>ДНФ</source>
        <translation>ДНФ</translation>
    </message>
    <message>
        <source>КНФ</source>
        <translation>КНФ</translation>
    </message>
    <message>
        <source>(показано %1 з %2)</source>
        <translation>(показано %1 из %2)</translation>
    </message>
    <message>
        <source>суттєва імпліканта</source>
        <translation>существенная импликанта</translation>
    </message>
    <message>
        <source>імпліканта, що входить у мінімальну форму</source>
        <translation>импликанта, входящая в минимальную форму</translation>
    </message>
    <message>
        <source>Для мінімальної ДНФ беремо набори, на яких F = 1, і групуємо їх за кількістю одиниць.</source>
        <translation>Для минимальной ДНФ берём наборы, на которых F = 1, и группируем их по количеству единиц.</translation>
    </message>
    <message>
        <source>Для мінімальної КНФ беремо набори, на яких F = 0, і групуємо їх за кількістю одиниць.</source>
        <translation>Для минимальной КНФ берём наборы, на которых F = 0, и группируем их по количеству единиц.</translation>
    </message>
    <message>
        <source>Набори</source>
        <translation>Наборы</translation>
    </message>
    <message>
        <source>Склеювання: крок %1</source>
        <translation>Склеивание: шаг %1</translation>
    </message>
    <message>
        <source>Два шаблони сусідніх груп склеюються, коли вони відрізняються в одній позиції; там ставиться «-». Шаблон, що не склеївся ні з яким, є простою імплікантою (✓).</source>
        <translation>Два шаблона соседних групп склеиваются, когда они отличаются в одной позиции; там ставится «-». Шаблон, не склеившийся ни с одним, является простой импликантой (✓).</translation>
    </message>
    <message>
        <source>Одиниць</source>
        <translation>Единиц</translation>
    </message>
    <message>
        <source>Номер набору</source>
        <translation>Номер набора</translation>
    </message>
    <message>
        <source>З пари</source>
        <translation>Из пары</translation>
    </message>
    <message>
        <source>Покриває набори</source>
        <translation>Покрывает наборы</translation>
    </message>
    <message>
        <source>Проста</source>
        <translation>Простая</translation>
    </message>
    <message>
        <source>Шаблонів: %1, з них простих імплікант: %2.</source>
        <translation>Шаблонов: %1, из них простых импликант: %2.</translation>
    </message>
    <message>
        <source>Жодна пара більше не склеюється: склеювання закінчено.</source>
        <translation>Ни одна пара больше не склеивается: склеивание закончено.</translation>
    </message>
    <message>
        <source>Таблиця покриття</source>
        <translation>Таблица покрытия</translation>
    </message>
    <message>
        <source>Рядок — проста імпліканта, стовпчик — набір; «×» — імпліканта покриває набір, «⊗» — покриває його лише вона.</source>
        <translation>Строка — простая импликанта, столбец — набор; «×» — импликанта покрывает набор, «⊗» — покрывает его только она.</translation>
    </message>
    <message>
        <source>Терм</source>
        <translation>Терм</translation>
    </message>
    <message>
        <source>Суттєві імпліканти</source>
        <translation>Существенные импликанты</translation>
    </message>
    <message>
        <source>Кожен набір покривають щонайменше дві прості імпліканти: суттєвих імплікант немає.</source>
        <translation>Каждый набор покрывают по меньшей мере две простые импликанты: существенных импликант нет.</translation>
    </message>
    <message>
        <source>Імпліканта суттєва, коли якийсь набір покриває лише вона; вона входить у кожну мінімальну форму.</source>
        <translation>Импликанта существенна, когда какой-то набор покрывает только она; она входит в каждую минимальную форму.</translation>
    </message>
    <message>
        <source>Лише вона покриває</source>
        <translation>Только она покрывает</translation>
    </message>
    <message>
        <source>Покриває</source>
        <translation>Покрывает</translation>
    </message>
    <message>
        <source>Суттєві імпліканти покривають усі набори: мінімальна форма одна, і вона складається з них.</source>
        <translation>Существенные импликанты покрывают все наборы: минимальная форма одна, и она состоит из них.</translation>
    </message>
    <message>
        <source>Залишилися непокритими набори</source>
        <translation>Остались непокрытыми наборы</translation>
    </message>
    <message>
        <source>Залишилися імпліканти</source>
        <translation>Остались импликанты</translation>
    </message>
    <message>
        <source>Метод Петрика</source>
        <translation>Метод Петрика</translation>
    </message>
    <message>
        <source>Кожен непокритий набір дає суму імплікант, що його покривають; добуток сум розкриваємо, відкидаючи повтори та поглинуті добутки (X + X·Y = X).</source>
        <translation>Каждый непокрытый набор даёт сумму импликант, которые его покрывают; произведение сумм раскрываем, отбрасывая повторы и поглощённые произведения (X + X·Y = X).</translation>
    </message>
    <message>
        <source>Добуток сум</source>
        <translation>Произведение сумм</translation>
    </message>
    <message>
        <source>сум: %1</source>
        <translation>сумм: %1</translation>
    </message>
    <message>
        <source>Після %1-ї суми</source>
        <translation>После %1-й суммы</translation>
    </message>
    <message>
        <source>добутків: %1</source>
        <translation>произведений: %1</translation>
    </message>
    <message>
        <source>Розкриття надто довге, щоб показати його повністю; найдешевші добутки знайдено пошуком покриття.</source>
        <translation>Раскрытие слишком длинное, чтобы показать его полностью; самые дешёвые произведения найдены поиском покрытия.</translation>
    </message>
    <message>
        <source>Найменша кількість літералів у добутку: %1. Найдешевші добутки:</source>
        <translation>Наименьшее количество литералов в произведении: %1. Самые дешёвые произведения:</translation>
    </message>
    <message>
        <source>усього %1</source>
        <translation>всего %1</translation>
    </message>
    <message>
        <source>Мінімальні форми</source>
        <translation>Минимальные формы</translation>
    </message>
    <message>
        <source>Кожна форма — суттєві імпліканти, а за ними імпліканти одного з найдешевших добутків.</source>
        <translation>Каждая форма — существенные импликанты, а за ними импликанты одного из самых дешёвых произведений.</translation>
    </message>
    <message>
        <source>Мінімальних форм так багато, що всі вони не вміщуються в пам&apos;ять.</source>
        <translation>Минимальных форм так много, что все они не помещаются в память.</translation>
    </message>
    <message>
        <source>Усього мінімальних форм: %1</source>
        <translation>Всего минимальных форм: %1</translation>
    </message>
    <message>
        <source>Підсумок</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>Функція має %1 змінних. Покроково пояснення показується для функцій не більше ніж %2 змінних (до 64 наборів): більші таблиці не прочитати. Нижче — стислий підсумок.</source>
        <translation>Функция имеет %1 переменных. Пошаговое объяснение показывается для функций не более чем %2 переменных (до 64 наборов): большие таблицы не прочитать. Ниже — краткий итог.</translation>
    </message>
    <message>
        <source>Крок склеювання</source>
        <translation>Шаг склеивания</translation>
    </message>
    <message>
        <source>Шаблонів</source>
        <translation>Шаблонов</translation>
    </message>
    <message>
        <source>Простих</source>
        <translation>Простых</translation>
    </message>
    <message>
        <source>Наборів</source>
        <translation>Наборов</translation>
    </message>
    <message>
        <source>Простих імплікант</source>
        <translation>Простых импликант</translation>
    </message>
    <message>
        <source>Суттєвих імплікант</source>
        <translation>Существенных импликант</translation>
    </message>
    <message>
        <source>Непокритих наборів після них</source>
        <translation>Непокрытых наборов после них</translation>
    </message>
    <message>
        <source>Імплікант, що залишилися</source>
        <translation>Оставшихся импликант</translation>
    </message>
    <message>
        <source>Мінімальних форм</source>
        <translation>Минимальных форм</translation>
    </message>
    <message>
        <source>Стала функція</source>
        <translation>Постоянная функция</translation>
    </message>
    <message>
        <source>Функція на всіх наборах має одне значення: склеювати нічого, мінімальна форма — стала.</source>
        <translation>Функция на всех наборах имеет одно значение: склеивать нечего, минимальная форма — константа.</translation>
    </message>
    <message>
        <source>Як знайдено мінімальні форми</source>
        <translation>Как найдены минимальные формы</translation>
    </message>
    <message>
        <source>Мінімальні ДНФ</source>
        <translation>Минимальные ДНФ</translation>
    </message>
    <message>
        <source>Мінімальні КНФ</source>
        <translation>Минимальные КНФ</translation>
    </message>
    <message>
        <source>Чекайте... Йдуть обчислення</source>
        <translation>Подождите... Идут вычисления</translation>
    </message>
    <message>
        <source>Відміна</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&lt; Назад</source>
        <translation>&lt; Назад</translation>
    </message>
    <message>
        <source>Далі &gt;</source>
        <translation>Далее &gt;</translation>
    </message>
    <message>
        <source>Друк...</source>
        <translation>Печать...</translation>
    </message>
    <message>
        <source>Зберегти PDF...</source>
        <translation>Сохранить PDF...</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Попередня форма</source>
        <translation>Предыдущая форма</translation>
    </message>
    <message>
        <source>Наступна форма</source>
        <translation>Следующая форма</translation>
    </message>
    <message>
        <source>Функція надто велика: склеювання не вміщується в пам&apos;ять.</source>
        <translation>Функция слишком велика: склеивание не помещается в память.</translation>
    </message>
    <message>
        <source>Карта Карно</source>
        <translation>Карта Карно</translation>
    </message>
    <message>
        <source>Одиниці функції; кожен контур — терм форми. Клацніть клітинку або терм, щоб побачити його групу.</source>
        <translation>Единицы функции; каждый контур — терм формы. Щёлкните клетку или терм, чтобы увидеть его группу.</translation>
    </message>
    <message>
        <source>Нулі функції; кожен контур — диз&apos;юнкція форми. Клацніть клітинку або терм, щоб побачити його групу.</source>
        <translation>Нули функции; каждый контур — дизъюнкция формы. Щёлкните клетку или терм, чтобы увидеть его группу.</translation>
    </message>
    <message>
        <source>Форма %1 з %2</source>
        <translation>Форма %1 из %2</translation>
    </message>
    <message>
        <source>Шаблон %1 покриває набори: %2</source>
        <translation>Шаблон %1 покрывает наборы: %2</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Зберегти PDF</source>
        <translation>Сохранить PDF</translation>
    </message>
    <message>
        <source>Документи PDF (*.pdf)</source>
        <translation>Документы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Не вдалося записати файл %1</source>
        <translation>Не удалось записать файл %1</translation>
    </message>
</context>
<context>
    <name>TPasswordForm</name>
    <message>
        <source>Пароль файлу контрольних завдань</source>
        <translation>Пароль файла контрольных заданий</translation>
    </message>
    <message>
        <source>Введіть пароль, з яким файл був записаний:</source>
        <translation>Введите пароль, с которым файл был записан:</translation>
    </message>
</context>
<context>
    <name>TPostForm</name>
    <message>
        <source>Система булевих функцій: класи Поста, повнота</source>
        <translation>Система булевых функций: классы Поста, полнота</translation>
    </message>
    <message>
        <source>Додати у файл</source>
        <translation>Добавить в файл</translation>
    </message>
    <message>
        <source>Системи функцій не додаються у файл завдань</source>
        <translation>Системы функций не добавляются в файл заданий</translation>
    </message>
    <message>
        <source>Булеві функції</source>
        <translation>Булевы функции</translation>
    </message>
    <message>
        <source>Функції</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>Вибір функції</source>
        <translation>Выбор функции</translation>
    </message>
    <message>
        <source>Вставити функцію</source>
        <translation>Вставить функцию</translation>
    </message>
    <message>
        <source>Вилучити функцію</source>
        <translation>Удалить функцию</translation>
    </message>
    <message>
        <source>Вверх на одну функцію</source>
        <translation>Вверх на одну функцию</translation>
    </message>
    <message>
        <source>Вниз на одну функцію</source>
        <translation>Вниз на одну функцию</translation>
    </message>
    <message>
        <source>Класи Поста</source>
        <translation>Классы Поста</translation>
    </message>
    <message>
        <source>(Функція %1 з %2 ...)</source>
        <translation>(Функция %1 из %2 ...)</translation>
    </message>
    <message>
        <source>Кількість функцій: </source>
        <translation>Количество функций: </translation>
    </message>
    <message>
        <source>Система булевих функцій є повною</source>
        <translation>Система булевых функций является полной</translation>
    </message>
    <message>
        <source>Система булевих функцій не є повною</source>
        <translation>Система булевых функций не является полной</translation>
    </message>
</context>
<context>
    <name>TRavnForm</name>
    <message>
        <source>Ці дві формули є рівносильними</source>
        <translation>Эти две формулы являются равносильными</translation>
    </message>
    <message>
        <source>Ці дві формули не є рівносильними</source>
        <translation>Эти две формулы не являются равносильными</translation>
    </message>
    <message>
        <source>Рівносильність</source>
        <translation>Равносильность</translation>
    </message>
    <message>
        <source>Додати у файл</source>
        <translation>Добавить в файл</translation>
    </message>
    <message>
        <source>Додати у файл дані та завдання</source>
        <translation>Добавить в файл данные и задания</translation>
    </message>
    <message>
        <source>Додатково ...</source>
        <translation>Дополнительно ...</translation>
    </message>
    <message>
        <source>Показати набори, де формули приймають різні значення істинності</source>
        <translation>Показать наборы, на которых формулы принимают разные значения истинности</translation>
    </message>
    <message>
        <source>Вибір формули</source>
        <translation>Выбор формулы</translation>
    </message>
    <message>
        <source>Набори, де формули приймають різні значення істинності:</source>
        <translation>Наборы, на которых формулы принимают разные значения истинности:</translation>
    </message>
</context>
<context>
    <name>TSledForm</name>
    <message>
        <source>F є логічним наслідком даних формул</source>
        <translation>F является логическим следствием данных формул</translation>
    </message>
    <message>
        <source>F не є логічним наслідком даних формул</source>
        <translation>F не является логическим следствием данных формул</translation>
    </message>
    <message>
        <source>Логічне слідування</source>
        <translation>Логическое следование</translation>
    </message>
    <message>
        <source>Додати у файл</source>
        <translation>Добавить в файл</translation>
    </message>
    <message>
        <source>Додати у файл дані та завдання</source>
        <translation>Добавить в файл данные и задания</translation>
    </message>
    <message>
        <source>Вставити посилку</source>
        <translation>Вставить посылку</translation>
    </message>
    <message>
        <source>Вилучити посилку</source>
        <translation>Удалить посылку</translation>
    </message>
    <message>
        <source>Вверх на одну посилку</source>
        <translation>Вверх на одну посылку</translation>
    </message>
    <message>
        <source>Вниз на одну посилку</source>
        <translation>Вниз на одну посылку</translation>
    </message>
    <message>
        <source>Посилки</source>
        <translation>Посылки</translation>
    </message>
    <message>
        <source>Висновок</source>
        <translation>Заключение</translation>
    </message>
    <message>
        <source>Наслідок</source>
        <translation>Следствие</translation>
    </message>
    <message>
        <source>Вибір формули</source>
        <translation>Выбор формулы</translation>
    </message>
    <message>
        <source>Кількість посилок: </source>
        <translation>Количество посылок: </translation>
    </message>
</context>
<context>
    <name>TSystemaForm</name>
    <message>
        <source>Система рівнянь</source>
        <translation>Система уравнений</translation>
    </message>
    <message>
        <source>Додати у файл</source>
        <translation>Добавить в файл</translation>
    </message>
    <message>
        <source>Додати у файл дані та завдання</source>
        <translation>Добавить в файл данные и задания</translation>
    </message>
    <message>
        <source>Система булевих рівнянь</source>
        <translation>Система булевых уравнений</translation>
    </message>
    <message>
        <source>Вибір формули</source>
        <translation>Выбор формулы</translation>
    </message>
    <message>
        <source>Вставити рівняння</source>
        <translation>Вставить уравнение</translation>
    </message>
    <message>
        <source>Вилучити рівняння</source>
        <translation>Удалить уравнение</translation>
    </message>
    <message>
        <source>Вверх на одне рівняння</source>
        <translation>Вверх на одно уравнение</translation>
    </message>
    <message>
        <source>Вниз на одне рівняння</source>
        <translation>Вниз на одно уравнение</translation>
    </message>
    <message>
        <source>Розв&apos;язок:</source>
        <translation>Решение:</translation>
    </message>
    <message>
        <source>Кількість рівнянь: </source>
        <translation>Количество уравнений: </translation>
    </message>
    <message>
        <source>Кількість змінних</source>
        <translation>Количество переменных</translation>
    </message>
    <message>
        <source>Кількість розв&apos;язків</source>
        <translation>Количество решений</translation>
    </message>
    <message>
        <source>Система не містить жодного рівняння.</source>
        <translation>Система не содержит ни одного уравнения.</translation>
    </message>
</context>
<context>
    <name>TTestForm</name>
    <message>
        <source>Для завантаження чергового завдання натисніть двічі ліву кнопку миші у вікні завдань</source>
        <translation>Для загрузки очередного задания дважды нажмите левую кнопку мыши в окне заданий</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Не існує</source>
        <translation>Не существует</translation>
    </message>
    <message>
        <source>Немає розв&apos;язків</source>
        <translation>Нет решений</translation>
    </message>
    <message>
        <source>Так</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Ні</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Вихід</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>(Перевіряється відповідь ...)</source>
        <translation>(Проверяется ответ ...)</translation>
    </message>
</context>
<context>
    <name>TTestResultsForm</name>
    <message>
        <source>Результати контролю</source>
        <translation>Результаты контроля</translation>
    </message>
    <message>
        <source>Так</source>
        <translation>Да</translation>
    </message>
</context>
<context>
    <name>TTestableInfoForm</name>
    <message>
        <source>Особисті дані</source>
        <translation>Личные данные</translation>
    </message>
    <message>
        <source>Прізвище:</source>
        <translation>Фамилия:</translation>
    </message>
    <message>
        <source>Ім&apos;я:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>По батькові:</source>
        <translation>Отчество:</translation>
    </message>
    <message>
        <source>Відміна</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TViewForm</name>
    <message>
        <source>Детальний перегляд даних</source>
        <translation>Детальный просмотр данных</translation>
    </message>
    <message>
        <source>Завдання:</source>
        <translation>Задание:</translation>
    </message>
    <message>
        <source>Дані :</source>
        <translation>Данные :</translation>
    </message>
</context>
<context>
    <name>TWarnForm</name>
    <message>
        <source>Попередження</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>TaskFileCommands</name>
    <message>
        <source>Файли контрольних завдань Truvex (*.tvt)</source>
        <translation>Файлы контрольных заданий Truvex (*.tvt)</translation>
    </message>
    <message>
        <source>Всі файли (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Всі файли Truvex (*.tvf *.tvt)</source>
        <translation>Все файлы Truvex (*.tvf *.tvt)</translation>
    </message>
    <message>
        <source>Файли Truvex (*.tvf)</source>
        <translation>Файлы Truvex (*.tvf)</translation>
    </message>
    <message>
        <source>Відкриття файлу</source>
        <translation>Открытие файла</translation>
    </message>
    <message>
        <source>Зберігання файлу</source>
        <translation>Сохранение файла</translation>
    </message>
    <message>
        <source>Файл записано: %1</source>
        <translation>Файл записан: %1</translation>
    </message>
</context>
<context>
    <name>Tasks</name>
    <message>
        <source>таблиця істинності</source>
        <translation>таблица истинности</translation>
    </message>
    <message>
        <source>рівняння(нь)</source>
        <translation>уравнения(ий)</translation>
    </message>
    <message>
        <source>2 формули</source>
        <translation>2 формулы</translation>
    </message>
    <message>
        <source>формул(и)</source>
        <translation>формул(ы)</translation>
    </message>
    <message>
        <source>Для того, щоб почати роботу з новим файлом,</source>
        <translation>Для того чтобы начать работу с новым файлом,</translation>
    </message>
    <message>
        <source>Для того, щоб відкрити новий файл,</source>
        <translation>Для того чтобы открыть новый файл,</translation>
    </message>
    <message>
        <source>Для того, щоб записати файл,</source>
        <translation>Для того чтобы записать файл,</translation>
    </message>
    <message>
        <source>треба закрити вікна &quot;Загальні настройки контролю&quot;</source>
        <translation>нужно закрыть окна &quot;Общие настройки контроля&quot;</translation>
    </message>
    <message>
        <source>і &quot;Настройки завдання&quot;!</source>
        <translation>и &quot;Настройки задания&quot;!</translation>
    </message>
    <message>
        <source>треба закрити вікно &quot;Загальні настройки контролю&quot;!</source>
        <translation>нужно закрыть окно &quot;Общие настройки контроля&quot;!</translation>
    </message>
    <message>
        <source>треба закрити вікно &quot;Настройки завдання&quot;!</source>
        <translation>нужно закрыть окно &quot;Настройки задания&quot;!</translation>
    </message>
    <message>
        <source>Неправильний формат файла або пароль</source>
        <translation>Неправильный формат файла или пароль</translation>
    </message>
    <message>
        <source>Немає рації створювати файл,<byte value="xd"/>
бо немає даних!</source>
        <translation>Нет смысла создавать файл,<byte value="xd"/>
потому что нет данных!</translation>
    </message>
    <message>
        <source>Не вдалося записати файл</source>
        <translation>Не удалось записать файл</translation>
    </message>
    <message>
        <source>Ви впевнені, що бажаете створювати звичайний файл набору завдань?</source>
        <translation>Вы уверены, что хотите создавать обычный файл набора заданий?</translation>
    </message>
    <message>
        <source>У разі позитивної відповіді всі настройки контролю будуть загублені</source>
        <translation>В случае положительного ответа все настройки контроля будут потеряны</translation>
    </message>
    <message>
        <source>Кількість даних</source>
        <translation>Количество данных</translation>
    </message>
    <message>
        <source>Кількість завдань</source>
        <translation>Количество заданий</translation>
    </message>
    <message>
        <source>Додати</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Замінити</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Деякі з завдань, що пов&apos;язані з даною формулою, вже є у файлі</source>
        <translation>Некоторые из заданий, связанных с данной формулой, уже есть в файле</translation>
    </message>
    <message>
        <source>Але деяких завдань, які ви бажаєте внести, немає!</source>
        <translation>Но некоторых заданий, которые вы хотите внести, нет!</translation>
    </message>
    <message>
        <source>Завдання, що пов&apos;язані з даною формулою, які ви бажаєте внести, вже є у файлі</source>
        <translation>Задания, связанные с данной формулой, которые вы хотите внести, уже есть в файле</translation>
    </message>
    <message>
        <source>Але в цьому файлі є і інші завдання!</source>
        <translation>Но в этом файле есть и другие задания!</translation>
    </message>
    <message>
        <source>Якщо вилучити дане завдання, то дані до нього також будуть знищені.</source>
        <translation>Если удалить данное задание, то данные к нему также будут уничтожены.</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте знищити дані?</source>
        <translation>Вы действительно хотите уничтожить данные?</translation>
    </message>
    <message>
        <source>Знищити</source>
        <translation>Уничтожить</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>не записаний на диск!</source>
        <translation>не записан на диск!</translation>
    </message>
    <message>
        <source>Записати його?</source>
        <translation>Записать его?</translation>
    </message>
    <message>
        <source>Так</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Ні</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Файл вже існує</source>
        <translation>Файл уже существует</translation>
    </message>
    <message>
        <source>Замінити його?</source>
        <translation>Заменить его?</translation>
    </message>
    <message>
        <source>Загальна кількість балів -</source>
        <translation>Общее количество баллов -</translation>
    </message>
    <message>
        <source>Ви впевнені?</source>
        <translation>Вы уверены?</translation>
    </message>
    <message>
        <source>таблицю істинності за формулою</source>
        <translation>таблицу истинности по формуле</translation>
    </message>
    <message>
        <source>ДКНФ за формулою</source>
        <translation>СКНФ по формуле</translation>
    </message>
    <message>
        <source>ДДНФ за формулою</source>
        <translation>СДНФ по формуле</translation>
    </message>
    <message>
        <source>мінімальні КНФ</source>
        <translation>минимальные КНФ</translation>
    </message>
    <message>
        <source>мінімальні ДНФ</source>
        <translation>минимальные ДНФ</translation>
    </message>
    <message>
        <source>ДКНФ за таблицею істинності</source>
        <translation>СКНФ по таблице истинности</translation>
    </message>
    <message>
        <source>ДДНФ за таблицею істинності</source>
        <translation>СДНФ по таблице истинности</translation>
    </message>
    <message>
        <source>З&apos;ясувати, чи є дві формули рівносильними</source>
        <translation>Выяснить, являются ли две формулы равносильными</translation>
    </message>
    <message>
        <source>З&apos;ясувати, чи є висновок логічним наслідком даної посилки</source>
        <translation>Выяснить, является ли заключение логическим следствием данной посылки</translation>
    </message>
    <message>
        <source>Побудовати</source>
        <translation>Построить</translation>
    </message>
    <message>
        <source>Формула</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>формула</source>
        <translation>формула</translation>
    </message>
    <message>
        <source>Таблиця істинності</source>
        <translation>Таблица истинности</translation>
    </message>
    <message>
        <source>1-а формула (посилка)</source>
        <translation>1-я формула (посылка)</translation>
    </message>
    <message>
        <source>2-а формула (висновок)</source>
        <translation>2-я формула (заключение)</translation>
    </message>
    <message>
        <source>1-а формула</source>
        <translation>1-я формула</translation>
    </message>
    <message>
        <source>2-а формула</source>
        <translation>2-я формула</translation>
    </message>
    <message>
        <source>Посилка</source>
        <translation>Посылка</translation>
    </message>
    <message>
        <source>Висновок</source>
        <translation>Заключение</translation>
    </message>
    <message>
        <source>З&apos;ясувати, чи є висновок логічним наслідком даних посилок</source>
        <translation>Выяснить, является ли заключение логическим следствием данных посылок</translation>
    </message>
    <message>
        <source>Посилки</source>
        <translation>Посылки</translation>
    </message>
    <message>
        <source>Розв&apos;язати систему булевих рівнянь</source>
        <translation>Решить систему булевых уравнений</translation>
    </message>
    <message>
        <source>Система рівнянь</source>
        <translation>Система уравнений</translation>
    </message>
</context>
<context>
    <name>TestRunner</name>
    <message>
        <source>Для того, щоб розпочати контроль,
треба закрити всі вікна, крім вікна з завданнями!
Закрити ці вікна ?</source>
        <translation>Для того, чтобы начать контроль,
нужно закрыть все окна, кроме окна с заданиями!
Закрыть эти окна ?</translation>
    </message>
    <message>
        <source>(Перевіряються завдання ...)</source>
        <translation>(Проверяются задания ...)</translation>
    </message>
</context>
<context>
    <name>WaitPanel</name>
    <message>
        <source>Чекайте... Йдуть обчислення</source>
        <translation>Подождите... Идут вычисления</translation>
    </message>
    <message>
        <source>Відміна</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
