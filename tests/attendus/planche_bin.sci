if %t then
  %foncnum_1=who;clear who;
  %foncnum_2=type;clear type;
  %foncnum_3=execstr;clear execstr;
  %foncnum_4=list;clear list;
  %foncnum_5=funptr;clear funptr;
  %foncnum_6=whereis;clear whereis;
  %foncnum_7=predef;clear predef;
  %foncnum_b=list(%foncnum_1,%foncnum_2,%foncnum_3,%foncnum_4,%foncnum_5,%foncnum_6,%foncnum_7);
  clear %foncnum_1 %foncnum_2 %foncnum_3 %foncnum_4 %foncnum_5 %foncnum_6 %foncnum_7;
  %foncnum_c=["who";"type";"execstr";"list";"funptr";"whereis";"predef"];
  %foncnum_w=list();
  %foncnum_m=[];
  for %foncnum_k=1:7
    %foncnum_t=%foncnum_b(%foncnum_k);
    %foncnum_u=type(%foncnum_t)<>130;
    if ~%foncnum_u then
      execstr("%foncnum_u=%foncnum_t<>"+%foncnum_c(%foncnum_k)+";");
    end
    if %foncnum_u then
      %foncnum_w($+1)=%foncnum_t;
      %foncnum_m($+1)=%foncnum_c(%foncnum_k);
    end
  end
  %foncnum_p=predef("names");
  if type(sleep)==13 then
    %foncnum_p($+1)="sleep";
  end
  for %foncnum_k=who("local")'
    if %foncnum_k<>%foncnum_p then
      if type(funptr(%foncnum_k))==10 | whereis(%foncnum_k)<>[] then
        execstr("%foncnum_w($+1)="+%foncnum_k+";clear "+%foncnum_k+";");
        %foncnum_m($+1)=%foncnum_k;
      end
    end
  end
  %foncnum_x=execstr;
  clear %foncnum_b %foncnum_c %foncnum_k %foncnum_t %foncnum_u %foncnum_p;
  function _d=%foncnum_lire()
    try
      _dossier=get_absolute_file_path("planche_bin.sci");
      _dossier=part(_dossier,1:max(strindex(_dossier,["/","\"])));
    catch
      _dossier="";
      [_u,_t,_n]=file();
      _n=_n(:)';
      for _c=_n($:-1:1)
        _p=strindex(_c,["/","\"]);
        if _p<>[] then
          [_fd,_e]=mopen(part(_c,1:max(_p))+"planche_bin.bin","rb");
          if _e==0 then
            mclose(_fd);
            _dossier=part(_c,1:max(_p));
            break;
          end
        end
      end
    end
    _chemin=_dossier+"planche_bin.bin";
    [_fd,_e]=mopen(_chemin,"rb");
    if _e<>0 then
      error("foncnum : données introuvables : "+_chemin);
    end
    _x1=mget(4,"dl",_fd);
    _y1=mget(3,"dl",_fd);
    _z1=zeros(4,3);
    _z1(:)=mget(12,"dl",_fd);
    _x2=mget(4,"dl",_fd);
    _y2=mget(3,"dl",_fd);
    _z2=zeros(4,3);
    _z2(:)=mget(12,"dl",_fd);
    _x3=mget(4,"dl",_fd);
    _y3=mget(3,"dl",_fd);
    _z3=zeros(4,3);
    _z3(:)=mget(12,"dl",_fd);
    _x4=mget(3,"dl",_fd);
    _y4=mget(5,"dl",_fd);
    _z4=zeros(3,5);
    _z4(:)=mget(15,"dl",_fd);
    _x5=mget(3,"dl",_fd);
    _y5=mget(5,"dl",_fd);
    _z5=zeros(3,5);
    _z5(:)=mget(15,"dl",_fd);
    _x6=mget(3,"dl",_fd);
    _y6=mget(3,"dl",_fd);
    _x7=mget(4,"dl",_fd);
    _y7=mget(3,"dl",_fd);
    _z7=zeros(4,3);
    _z7(:)=mget(12,"dl",_fd);
    _x8=mget(2,"dl",_fd);
    _y8=mget(2,"dl",_fd);
    _marque=mget(51,"uc",_fd);
    _i=fileinfo(_chemin);
    if _i(1)<>1107 | or(_marque<>[ 173 247 81 54 51 179 134 50 X X X X X X X X X X X X X X X X 112 108 97 110 99 104 101 95 98 105 110 46 115 99 105 15 0 0 0 102 111 110 99 110 117 109 49 ]) then
      mclose(_fd);
      error("foncnum : données d''un autre export, ou abîmées : "+_chemin);
    end
    try
      mseek(0,_fd);
      _c=0;
      for _k=0:7
        _c=[_c,_c+3^_k];
      end
      _c=uint64(2*_c+33554433);
      _v=uint64(zeros(2,1));
      _q=_c(132);
      _c=_c(1:132);
      _v(1,$)=sum(mgeti(132,"ull",_fd).*_c,"native");
      mseek(-1052,_fd,"cur");
      _c=_c(1:131);
      _v(2,$)=sum(mgeti(131,"ull",_fd).*_c,"native")+_q.*uint64(mgeti(1,"uil",_fd));
      _s=sum(_v,"c","native");
      _s=_s(:)';
    catch
      _s=[];
    end
    mclose(_fd);
    if or(_s<>uint64([ 847688499 3351359938 ]).*uint64(4294967296)+uint64([ 911341485 759099528 ])) then
      error("foncnum : données d''un autre export, ou abîmées : "+_chemin);
    end
    _d=list(_x1,_y1,_z1,_x2,_y2,_z2,_x3,_y3,_z3,_x4,_y4,_z4,_x5,_y5,_z5,_x6,_y6,_x7,_y7,_z7,_x8,_y8);
  endfunction
  function _s=%foncnum_figure(_d)
    if getscilabmode()<>"NWNI" then
      _fig=scf();
      _fig.axes_size=[1220,920];
      _fig.anti_aliasing="4x";
      _rang=((1:128)'-64.5)/63.5;
      _blanc=ones(128,1)*[0.97,0.97,0.97];
      _fig.color_map=[parulacolormap(128);_blanc+max(-_rang,0)*([0.13,0.3,0.66]-0.97)+max(_rang,0)*([0.7,0.07,0.15]-0.97);parulacolormap(2);0,0,0;1,1,1];
      _t="Planche";
      _fig.figure_name=_t;
      subplot(3,3,1);
      _a=gca();
      _a.font_size=4.26;
      _a.title.font_size=5.44;
      _a.x_label.font_size=5.1;
      _a.y_label.font_size=5.1;
      _a.z_label.font_size=5.1;
      _a.thickness=2;
      _a.axes_bounds=[_a.axes_bounds(1),0.08+_a.axes_bounds(2)*0.92,_a.axes_bounds(3),_a.axes_bounds(4)*0.92];
      _x=_d(1);
      _y=_d(2);
      _z=_d(3);
      _z(isinf(_z))=%nan;
      try
        _c=floor((_z/2-(-15.5))/0.2421875)+1;
        _c(_c>128)=128;
        _c(_c<1)=1;
        _c=_c+128;
        _c(isnan(_z))=260;
        Matplot1(_c(:,$:-1:1)',[-0.5,-1.5,3.5,1.5]);
        _a.data_bounds=[-0.5,-1.5;3.5,1.5];
        _a.tight_limits="on";
        _a.axes_visible="on";
        _a.box="on";
        colorbar(-31,31,[129,256]);
        _cb=gcf().children(1);
        _cb.font_size=4.26;
        _cb.title.font_size=5.44;
        _cb.x_label.font_size=5.1;
        _cb.y_label.font_size=5.1;
        _cb.z_label.font_size=5.1;
        _cb.thickness=2;
        _cb.y_ticks=tlist(["ticks","locations","labels"],[-30;-20;-10;0;10;20;30],["-30";"-20";"-10";"0";"10";"20";"30"]);
        _a.x_ticks=tlist(["ticks","locations","labels"],[-0.5;0;0.5;1;1.5;2;2.5;3;3.5],["-0.5";"0";"0.5";"1";"1.5";"2";"2.5";"3";"3.5"]);
        _a.y_ticks=tlist(["ticks","locations","labels"],[-1.5;-1;-0.5;0;0.5;1;1.5],["-1.5";"-1";"-0.5";"0";"0.5";"1";"1.5"]);
        _t="u signé";
        _a.title.text=_t;
        _t="x";
        _a.x_label.text=_t;
        _t="y";
        _a.y_label.text=_t;
        _t="u";
        _a.z_label.text=_t;
      catch
        warning("foncnum : le champ u n''a pas pu être dessiné : "+lasterror());
      end
      subplot(3,3,2);
      _a=gca();
      _a.font_size=4.26;
      _a.title.font_size=5.44;
      _a.x_label.font_size=5.1;
      _a.y_label.font_size=5.1;
      _a.z_label.font_size=5.1;
      _a.thickness=2;
      _a.axes_bounds=[_a.axes_bounds(1),0.08+_a.axes_bounds(2)*0.92,_a.axes_bounds(3),_a.axes_bounds(4)*0.92];
      _x=_d(4);
      _y=_d(5);
      _z=_d(6);
      _z(isinf(_z))=%nan;
      try
        _c=floor((_z/2-(0.5))/0.044921875)+1;
        _c(_c>128)=128;
        _c(_c<1)=1;
        _c(isnan(_z))=260;
        Matplot1(_c(:,$:-1:1)',[-0.5,-1.5,3.5,1.5]);
        _a.data_bounds=[-0.5,-1.5;3.5,1.5];
        _a.tight_limits="on";
        _a.axes_visible="on";
        _a.box="on";
        colorbar(1,12.5,[1,128]);
        _cb=gcf().children(1);
        _cb.font_size=4.26;
        _cb.title.font_size=5.44;
        _cb.x_label.font_size=5.1;
        _cb.y_label.font_size=5.1;
        _cb.z_label.font_size=5.1;
        _cb.thickness=2;
        _cb.y_ticks=tlist(["ticks","locations","labels"],[2;4;6;8;10;12],["2";"4";"6";"8";"10";"12"]);
        _a.x_ticks=tlist(["ticks","locations","labels"],[-0.5;0;0.5;1;1.5;2;2.5;3;3.5],["-0.5";"0";"0.5";"1";"1.5";"2";"2.5";"3";"3.5"]);
        _a.y_ticks=tlist(["ticks","locations","labels"],[-1.5;-1;-0.5;0;0.5;1;1.5],["-1.5";"-1";"-0.5";"0";"0.5";"1";"1.5"]);
        _t="v propre";
        _a.title.text=_t;
        _t="x";
        _a.x_label.text=_t;
        _t="y";
        _a.y_label.text=_t;
        _t="u";
        _a.z_label.text=_t;
      catch
        warning("foncnum : le champ v n''a pas pu être dessiné : "+lasterror());
      end
      subplot(3,3,3);
      _a=gca();
      _a.font_size=4.26;
      _a.title.font_size=5.44;
      _a.x_label.font_size=5.1;
      _a.y_label.font_size=5.1;
      _a.z_label.font_size=5.1;
      _a.thickness=2;
      _a.axes_bounds=[_a.axes_bounds(1),0.08+_a.axes_bounds(2)*0.92,_a.axes_bounds(3),_a.axes_bounds(4)*0.92];
      _x=_d(7);
      _y=_d(8);
      _z=_d(9);
      _z(isinf(_z))=%nan;
      try
        _i=[ 1 2 3 4 ];
        _j=[ 1 2 3 ];
        _c=floor((_z/2-(0.5))/0.044921875)+1;
        _c(_c>128)=128;
        _c(_c<1)=1;
        _c(isnan(_c))=1;
        [_fx,_fy,_fz]=genfac3d(_x(_i),_y(_j),_z(_i,_j));
        [_fx,_fy,_fc]=genfac3d(_x(_i),_y(_j),_c(_i,_j));
        drawlater();
        try
          plot3d(_fx,_fy,list(_fz,_fc));
        catch
          drawnow();
          error(lasterror());
        end
        drawnow();
        _a.x_ticks=tlist(["ticks","locations","labels"],[0;0.5;1;1.5;2;2.5;3],["0";"0.5";"1";"1.5";"2";"2.5";"3"]);
        _a.y_ticks=tlist(["ticks","locations","labels"],[-1;-0.5;0;0.5;1],["-1";"-0.5";"0";"0.5";"1"]);
        _a.z_ticks=tlist(["ticks","locations","labels"],[2;4;6;8;10;12],["2";"4";"6";"8";"10";"12"]);
        _a.data_bounds=[0,-1,0.42499999999999993;3,1,13.075];
        _t="surface";
        _a.title.text=_t;
        _t="x";
        _a.x_label.text=_t;
        _t="y";
        _a.y_label.text=_t;
        _t="u";
        _a.z_label.text=_t;
      catch
        warning("foncnum : le champ s n''a pas pu être dessiné : "+lasterror());
      end
      subplot(3,3,4);
      _a=gca();
      _a.font_size=4.26;
      _a.title.font_size=5.44;
      _a.x_label.font_size=5.1;
      _a.y_label.font_size=5.1;
      _a.z_label.font_size=5.1;
      _a.thickness=2;
      _a.axes_bounds=[_a.axes_bounds(1),0.08+_a.axes_bounds(2)*0.92,_a.axes_bounds(3),_a.axes_bounds(4)*0.92];
      _x=_d(10);
      _y=_d(11);
      _z=_d(12);
      _z(isinf(_z))=%nan;
      try
        _a.data_bounds=[0,0;1,3];
        _a.tight_limits="on";
        _n=size(_a.children,"*");
        contour2d(_x,_y,_z,[ 2 4 6 8 10 12 14 16 18 20 22 24 26 28 30 ]);
        for _h=_a.children(1:$-_n)'
          for _p=_h.children'
            if _p.type=="Text" then
              _p.font_size=4.26;
            end
          end
        end
        _b=zeros(0,4);
        _sommets=zeros(0,3);
        _niveau=0;
        for _h=_a.children(1:$-_n)'
          _niveau=_niveau+1;
          for _g=_h.children'
            if _g.type=="Polyline" then
              _sommets=[_sommets;_g.data(:,1:2),_niveau*ones(size(_g.data,1),1)];
            end
          end
        end
        _niveau=0;
        for _h=_a.children(1:$-_n)'
          _niveau=_niveau+1;
          _autres=_sommets(_sommets(:,3)<>_niveau,1:2);
          _morceaux=list();
          for _g=_h.children'
            if _g.type=="Polyline" then
              _morceaux($+1)=_g.data(:,1:2);
            end
          end
          _pris=zeros(1,size(_morceaux));
          for _p=_h.children'
            if _p.type<>"Text" then
              continue;
            end
            _o=_p.data;
            _libre=%f;
            for _im=1:size(_morceaux)
              if _pris(_im) then
                continue;
              end
              _v=_morceaux(_im);
              _places=_v(max(1,round(size(_v,1)*[8,4,12,2,6,10,14,1,3,5,7,9,11,13,15]/16)),:);
              for _k=1:size(_places,1)
                _p.data=[_places(_k,:),_o(3:$)];
                _r=stringbox(_p);
                _q=[min(_r(1,:)),min(_r(2,:)),max(_r(1,:)),max(_r(2,:))];
                _q=_q+[-1,-1,1,1]*(_q(4)-_q(2))/4;
                if ~or(_b(:,1)<_q(3)&_b(:,3)>_q(1)&_b(:,2)<_q(4)&_b(:,4)>_q(2)) & ~or(_autres(:,1)>_q(1)&_autres(:,1)<_q(3)&_autres(:,2)>_q(2)&_autres(:,2)<_q(4)) then
                  _libre=%t;
                  _pris(_im)=1;
                  break;
                end
              end
              if _libre then
                break;
              end
            end
            if _libre then
              _b=[_b;_q];
              _p.box="on";
              _p.foreground=260;
              _p.background=260;
              _p.fill_mode="on";
            else
              delete(_p);
            end
          end
        end
        _a.x_ticks=tlist(["ticks","locations","labels"],[0;0.2;0.4;0.6;0.8;1],["0";"0.2";"0.4";"0.6";"0.8";"1"]);
        _a.y_ticks=tlist(["ticks","locations","labels"],[0;0.5;1;1.5;2;2.5;3],["0";"0.5";"1";"1.5";"2";"2.5";"3"]);
        _t="niveaux";
        _a.title.text=_t;
        _t="x";
        _a.x_label.text=_t;
        _t="y";
        _a.y_label.text=_t;
        _t="u";
        _a.z_label.text=_t;
      catch
        warning("foncnum : le champ n n''a pas pu être dessiné : "+lasterror());
      end
      subplot(3,3,5);
      _a=gca();
      _a.font_size=4.26;
      _a.title.font_size=5.44;
      _a.x_label.font_size=5.1;
      _a.y_label.font_size=5.1;
      _a.z_label.font_size=5.1;
      _a.thickness=2;
      _a.axes_bounds=[_a.axes_bounds(1),0.08+_a.axes_bounds(2)*0.92,_a.axes_bounds(3),_a.axes_bounds(4)*0.92];
      _x=_d(13);
      _y=_d(14);
      _z=_d(15);
      _z(isinf(_z))=%nan;
      try
        _c=floor((_z/2-(-15.5))/0.2421875)+1;
        _c(_c>128)=128;
        _c(_c<1)=1;
        _c=_c+128;
        _c(isnan(_z))=260;
        _ix=zeros(1,7);
        _ix(1:7)=[ 1 2 2 3 3 3 3 ];
        _iy=zeros(1,16);
        _iy(1:16)=[ 5 5 5 5 4 4 4 4 4 3 3 3 2 2 1 1 ];
        Matplot1(_c(_ix,_iy)',[-0.125,-0.25,1.375,3.5]);
        _a.data_bounds=[-0.125,-0.25;1.375,3.5];
        _a.tight_limits="on";
        _a.axes_visible="on";
        _a.box="on";
        _n=size(_a.children,"*");
        contour2d(_x,_y,_z,[ 2 4 6 8 10 12 14 16 18 20 22 24 26 28 30 ],style=260*ones(1,15));
        for _h=_a.children(1:$-_n)'
          for _p=_h.children'
            if _p.type=="Text" then
              delete(_p);
            else
              _p.thickness=6;
            end
          end
        end
        _n=size(_a.children,"*");
        contour2d(_x,_y,_z,[ 2 4 6 8 10 12 14 16 18 20 22 24 26 28 30 ],style=259*ones(1,15));
        for _h=_a.children(1:$-_n)'
          for _p=_h.children'
            if _p.type=="Text" then
              _p.font_size=4.26;
            end
          end
        end
        _b=zeros(0,4);
        _sommets=zeros(0,3);
        _niveau=0;
        for _h=_a.children(1:$-_n)'
          _niveau=_niveau+1;
          for _g=_h.children'
            if _g.type=="Polyline" then
              _sommets=[_sommets;_g.data(:,1:2),_niveau*ones(size(_g.data,1),1)];
            end
          end
        end
        _niveau=0;
        for _h=_a.children(1:$-_n)'
          _niveau=_niveau+1;
          _autres=_sommets(_sommets(:,3)<>_niveau,1:2);
          _morceaux=list();
          for _g=_h.children'
            if _g.type=="Polyline" then
              _morceaux($+1)=_g.data(:,1:2);
            end
          end
          _pris=zeros(1,size(_morceaux));
          for _p=_h.children'
            if _p.type<>"Text" then
              continue;
            end
            _o=_p.data;
            _libre=%f;
            for _im=1:size(_morceaux)
              if _pris(_im) then
                continue;
              end
              _v=_morceaux(_im);
              _places=_v(max(1,round(size(_v,1)*[8,4,12,2,6,10,14,1,3,5,7,9,11,13,15]/16)),:);
              for _k=1:size(_places,1)
                _p.data=[_places(_k,:),_o(3:$)];
                _r=stringbox(_p);
                _q=[min(_r(1,:)),min(_r(2,:)),max(_r(1,:)),max(_r(2,:))];
                _q=_q+[-1,-1,1,1]*(_q(4)-_q(2))/4;
                if ~or(_b(:,1)<_q(3)&_b(:,3)>_q(1)&_b(:,2)<_q(4)&_b(:,4)>_q(2)) & ~or(_autres(:,1)>_q(1)&_autres(:,1)<_q(3)&_autres(:,2)>_q(2)&_autres(:,2)<_q(4)) then
                  _libre=%t;
                  _pris(_im)=1;
                  break;
                end
              end
              if _libre then
                break;
              end
            end
            if _libre then
              _b=[_b;_q];
              _p.box="on";
              _p.foreground=260;
              _p.background=260;
              _p.fill_mode="on";
            else
              delete(_p);
            end
          end
        end
        colorbar(-31,31,[129,256]);
        _cb=gcf().children(1);
        _cb.font_size=4.26;
        _cb.title.font_size=5.44;
        _cb.x_label.font_size=5.1;
        _cb.y_label.font_size=5.1;
        _cb.z_label.font_size=5.1;
        _cb.thickness=2;
        _cb.y_ticks=tlist(["ticks","locations","labels"],[-30;-20;-10;0;10;20;30],["-30";"-20";"-10";"0";"10";"20";"30"]);
        _a.x_ticks=tlist(["ticks","locations","labels"],[0;0.2;0.4;0.6;0.8;1;1.2],["0";"0.2";"0.4";"0.6";"0.8";"1";"1.2"]);
        _a.y_ticks=tlist(["ticks","locations","labels"],[0;0.5;1;1.5;2;2.5;3;3.5],["0";"0.5";"1";"1.5";"2";"2.5";"3";"3.5"]);
        _t="carte et niveaux";
        _a.title.text=_t;
        _t="x";
        _a.x_label.text=_t;
        _t="y";
        _a.y_label.text=_t;
        _t="u";
        _a.z_label.text=_t;
      catch
        warning("foncnum : le champ c n''a pas pu être dessiné : "+lasterror());
      end
      subplot(3,3,6);
      _a=gca();
      _a.axes_bounds=[_a.axes_bounds(1),0.08+_a.axes_bounds(2)*0.92,_a.axes_bounds(3),_a.axes_bounds(4)*0.92];
      try
        _a.font_size=4.26;
        _a.title.font_size=5.44;
        _a.x_label.font_size=5.1;
        _a.y_label.font_size=5.1;
        _a.z_label.font_size=5.1;
        _a.thickness=2;
        _x=_d(16);
        _y=_d(17);
        _m=~isinf(_x)&~isinf(_y)&_x>0&_y>0;
        if or(_m) then
          plot2d(_x(_m),_y(_m),logflag="ll");
        else
          plot2d(%nan,%nan,logflag="ll");
        end
        _h(1)=gce().children(1);
        _h(1).foreground=color(31,119,180);
        _h(1).thickness=4;
        _h(1).mark_mode="on";
        _h(1).mark_style=9;
        _h(1).mark_foreground=_h(1).foreground;
        _l=emptystr(1,1);
        _t="erreur";
        _l(1)=_t;
        _g=legend(_h,_l,"in_upper_left");
        _g.fractional_font="on";
        _g.font_size=4.26;
        _t="convergence";
        _a.title.text=_t;
        _a.data_bounds=[0.02332582478842019,0.0005440941020600777;0.10717734625362933,0.011486983549970353];
        _a.tight_limits="on";
        _a.x_ticks=tlist(["ticks","locations","labels"],[0.03;0.04;0.05;0.06;0.07;0.08;0.09;0.1],["0.03";"0.04";"0.05";"0.06";"0.07";"0.08";"0.09";"0.1"]);
        _a.y_ticks=tlist(["ticks","locations","labels"],[0.001;0.002;0.005;0.01],["0.001";"0.002";"0.005";"0.01"]);
      catch
        warning("foncnum : la figure n''a pas pu être dessinée : "+lasterror());
      end
      subplot(3,3,7);
      _a=gca();
      _a.font_size=4.26;
      _a.title.font_size=5.44;
      _a.x_label.font_size=5.1;
      _a.y_label.font_size=5.1;
      _a.z_label.font_size=5.1;
      _a.thickness=2;
      _a.axes_bounds=[_a.axes_bounds(1),0.08+_a.axes_bounds(2)*0.92,_a.axes_bounds(3),_a.axes_bounds(4)*0.92];
      _x=_d(18);
      _y=_d(19);
      _z=_d(20);
      _z(isinf(_z))=%nan;
      try
        _c=dsearch(_z,[-%inf 1 %inf]);
        _c(_c>0)=_c(_c>0)+256;
        _c(isnan(_z)|_c==0)=260;
        Matplot1(_c(:,$:-1:1)',[-0.5,-1.5,3.5,1.5]);
        _a.data_bounds=[-0.5,-1.5;3.5,1.5];
        _a.tight_limits="on";
        _a.axes_visible="on";
        _a.box="on";
        _n=size(_a.children,"*");
        contour2d(_x,_y,_z,[ 1 1 ],style=259*ones(1,2));
        for _h=_a.children(1:$-_n)'
          for _p=_h.children'
            if _p.type=="Text" then
              delete(_p);
            else
              _p.thickness=2;
            end
          end
        end
        colorbar(0,2,[257,258]);
        _cb=gcf().children(1);
        _cb.font_size=4.26;
        _cb.title.font_size=5.44;
        _cb.x_label.font_size=5.1;
        _cb.y_label.font_size=5.1;
        _cb.z_label.font_size=5.1;
        _cb.thickness=2;
        _cb.y_ticks=tlist(["ticks","locations","labels"],(1:1)',msprintf("%g\n",[ 1 ]'));
        _cx=_d(21);
        _cy=_d(22);
        _m=~(isinf(_cx)|isinf(_cy));
        plot2d(_cx(_m),_cy(_m),frameflag=0);
        _hc(1)=gce().children(1);
        _hc(1).foreground=color(31,119,180);
        _hc(1).thickness=4;
        _l=emptystr(1,1);
        _t="trajet";
        _l(1)=_t;
        _g=legend(_hc,_l,"in_upper_right");
        _g.fractional_font="on";
        _g.font_size=4.26;
        _a.x_ticks=tlist(["ticks","locations","labels"],[-0.5;0;0.5;1;1.5;2;2.5;3;3.5],["-0.5";"0";"0.5";"1";"1.5";"2";"2.5";"3";"3.5"]);
        _a.y_ticks=tlist(["ticks","locations","labels"],[-1.5;-1;-0.5;0;0.5;1;1.5],["-1.5";"-1";"-0.5";"0";"0.5";"1";"1.5"]);
        _t="r ≤ 1";
        _a.title.text=_t;
      catch
        warning("foncnum : le champ r n''a pas pu être dessiné : "+lasterror());
      end
      _ta=newaxes();
      _ta.axes_bounds=[0,0,1,0.08];
      _ta.margins=[0,0,0,0];
      _ta.data_bounds=[0,0;1,1];
      _ta.axes_visible="off";
      _ta.filled="off";
      xstringb(0,0,"",1,1);
      _e=gce();
      _t="Planche";
      _e.text=_t;
      _e.font_size=5.44;
    end
    _s=list(struct("x",_d(1),"y",_d(2),"z",_d(3)),struct("x",_d(4),"y",_d(5),"z",_d(6)),struct("x",_d(7),"y",_d(8),"z",_d(9)),struct("x",_d(10),"y",_d(11),"z",_d(12)),struct("x",_d(13),"y",_d(14),"z",_d(15)),struct("x",_d(16),"y",_d(17)),struct("x",_d(18),"y",_d(19),"z",_d(20)),struct("x",_d(21),"y",_d(22)));
  endfunction
  try
    %foncnum_d=%foncnum_lire();
    %foncnum_d=%foncnum_figure(%foncnum_d);
  catch
    %foncnum_r=lasterror(%f);
    %foncnum_e=error;
    for %foncnum_k=1:size(%foncnum_m,"*")
      %foncnum_x(%foncnum_m(%foncnum_k)+"=%foncnum_w(%foncnum_k);");
    end
    clear %foncnum_lire %foncnum_figure %foncnum_d %foncnum_w %foncnum_x %foncnum_k;
    if %foncnum_m<>"error" & %foncnum_m<>"lasterror" then
      clear %foncnum_m %foncnum_r %foncnum_e;
      error(lasterror());
    end
    clear %foncnum_m;
    %foncnum_e(%foncnum_r);
  end
  for %foncnum_k=1:size(%foncnum_m,"*")
    %foncnum_x(%foncnum_m(%foncnum_k)+"=%foncnum_w(%foncnum_k);");
  end
  clear %foncnum_w %foncnum_m %foncnum_x %foncnum_k;
  [u,v,s,n,c,e,r,t]=%foncnum_d(:);
  clear %foncnum_lire %foncnum_figure %foncnum_d;
end
